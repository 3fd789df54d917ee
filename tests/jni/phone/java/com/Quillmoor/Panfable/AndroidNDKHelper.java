// The phone app's host class as the phone-runner test needs it: it records every message the
// library sends, with the thread that sent it, and passes messages in.
package com.Quillmoor.Panfable;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class AndroidNDKHelper {
  static final class Sent {
    final String thread;
    final String message;

    Sent(String thread, String message) {
      this.thread = thread;
      this.message = message;
    }
  }

  static final List<Sent> received = Collections.synchronizedList(new ArrayList<>());

  public static void RecieveCppMessage(String message) {
    received.add(new Sent(Thread.currentThread().getName(), message));
  }

  static native void CPPNativeCallHandler(String message);
}
