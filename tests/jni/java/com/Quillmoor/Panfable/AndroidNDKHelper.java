// A stand-in for the phone app's host class: it loads the game library, sends it messages
// through its native entry and records what the library sends back. Run with no arguments
// it is the test: it starts itself as the host in a child JVM with a new writable folder,
// then checks the child's received messages, its error lines and the settings it left.
package com.Quillmoor.Panfable;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import java.util.stream.Stream;

public class AndroidNDKHelper {
  private static final List<String> received = Collections.synchronizedList(new ArrayList<>());

  // The library's outgoing messages arrive here.
  public static void RecieveCppMessage(String message) { received.add(message); }

  private static native void CPPNativeCallHandler(String message);

  private static final String HIDE_AD = "{\"calling_method_name\":\"hideAd\"}";
  private static final int THREADS = 4;
  private static final int MESSAGES_PER_THREAD = 50;

  private static String message(String name, String bundleid) {
    return "{\"calling_method_name\":\"" + name + "\",\"calling_method_params\":{\"bundleid\":\""
        + bundleid + "\"}}";
  }

  private interface Step {
    void run() throws Exception;
  }

  // Runs one step and reports it and the messages it brought, one a line.
  private static void step(String name, Step action) throws Exception {
    received.clear();
    action.run();
    System.out.println("step " + name);
    synchronized (received) {
      for (String m : received) System.out.println("received " + m);
    }
  }

  private static void sendFromThread(String text) throws InterruptedException {
    Thread thread = new Thread(() -> CPPNativeCallHandler(text));
    thread.start();
    thread.join();
  }

  private static void host() throws Exception {
    System.loadLibrary("panfable");
    step("banner", () -> CPPNativeCallHandler(message("returnFromBanner", "100")));
    step("malformed", () -> CPPNativeCallHandler("{\"calling_method_name\": oops"));
    step("beyond the basic plane",
        ()
            -> CPPNativeCallHandler(
                "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":"
                + "{\"bundleid\":\"100\",\"note\":\"cr\u00e8me \uD83C\uDF70\"}}"));
    step("many threads", () -> {
      List<Thread> threads = new ArrayList<>();
      for (int t = 0; t < THREADS; ++t) {
        final int first = 1000 * (t + 1);
        threads.add(new Thread(() -> {
          for (int i = 0; i < MESSAGES_PER_THREAD; ++i)
            CPPNativeCallHandler(message("returnFromBanner", Integer.toString(first + i)));
        }));
      }
      for (Thread thread : threads) thread.start();
      for (Thread thread : threads) thread.join();
    });
    step("second thread", () -> sendFromThread(message("returnFromBanner", "50")));
    step("ad result", () -> CPPNativeCallHandler(message("returnFromUnity", "5")));
    System.out.println("done");
  }

  private static List<String> expectedHostLines() {
    List<String> lines = new ArrayList<>();
    lines.add("step banner");
    lines.add("received " + HIDE_AD);
    lines.add("step malformed");
    lines.add("step beyond the basic plane");
    lines.add("received " + HIDE_AD);
    lines.add("step many threads");
    for (int i = 0; i < THREADS * MESSAGES_PER_THREAD; ++i) lines.add("received " + HIDE_AD);
    lines.add("step second thread");
    lines.add("received " + HIDE_AD);
    lines.add("step ad result");
    lines.add("done");
    return lines;
  }

  private static final List<String> failures = new ArrayList<>();

  private static void check(boolean ok, String what) {
    if (!ok) failures.add(what);
  }

  private static void checkStored(String settings, String key, String value) {
    Pattern member = Pattern.compile("\"" + key + "\":\\s*" + Pattern.quote(value) + "[,\\s}]");
    check(member.matcher(settings).find(), "the store holds " + key + " = " + value);
  }

  private static void test() throws Exception {
    Path scratch = Files.createTempDirectory("panfable-jvm-");
    Path writable = scratch.resolve("store"); // made by the library
    Path errors = scratch.resolve("stderr.txt");
    try {
      String java = Paths.get(System.getProperty("java.home"), "bin", "java").toString();
      ProcessBuilder child = new ProcessBuilder(java,
          "-Djava.library.path=" + System.getProperty("java.library.path"), "-cp",
          System.getProperty("java.class.path"), AndroidNDKHelper.class.getName(), "host");
      child.environment().put("PANFABLE_WRITABLE_DIR", writable.toString());
      child.redirectError(errors.toFile());
      Process process = child.start();
      String out = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
      int status = process.waitFor();
      String err = Files.readString(errors, StandardCharsets.UTF_8);

      check(status == 0, "the host exits with 0, not " + status);
      List<String> lines = out.lines().collect(Collectors.toList());
      check(lines.equals(expectedHostLines()), "the host received:\n" + out);
      List<String> errorLines =
          err.lines().filter(l -> l.startsWith("error")).collect(Collectors.toList());
      check(errorLines.size() == 1 && errorLines.get(0).matches("error: on line 1: .+"),
          "exactly one error line for the malformed text, got " + errorLines);

      Path store = writable.resolve("settings.json");
      check(Files.exists(store), "the settings store is kept in PANFABLE_WRITABLE_DIR");
      String settings = Files.exists(store) ? Files.readString(store) : "";
      checkStored(settings, "adData", "50");
      checkStored(settings, "scaleY", "true");
      checkStored(settings, "interstitialCanShow", "1");
      checkStored(settings, "unityAdLoaded", "false");
      if (!failures.isEmpty()) System.err.println("host standard error:\n" + err);
    } finally {
      try (Stream<Path> paths = Files.walk(scratch)) {
        paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
      }
    }
  }

  public static void main(String[] args) throws Exception {
    if (args.length > 0 && args[0].equals("host")) {
      host();
      return;
    }
    test();
    for (String failure : failures) System.out.println("FAILED: " + failure);
    System.out.println(failures.isEmpty() ? "passed" : failures.size() + " checks failed");
    System.exit(failures.isEmpty() ? 0 : 1);
  }
}
