// The natives of the test's stand-in for SDL's phone activity (PhoneLauncher.cpp).
package com.Quillmoor.Panfable;

final class PhoneLauncher {
  private PhoneLauncher() {}

  // Runs the library's SDL_main on the calling thread; its status, or -1 without one.
  static native int runMain(String library, String[] args);

  static final int DOWN = 0;
  static final int MOVE = 1;
  static final int UP = 2;

  static native void pushFinger(int kind, long finger, float x, float y);
  static native void pushBackKey(boolean down);
  static native void pushBackground();
  static native void pushForeground();
  static native void pushTexturesLost();
  static native void pushQuit();
}
