// libpanfable.so in an app without the host class: the library says so once and the game
// plays on, its messages to the host dropped. Run with no arguments it is the test: it runs
// itself as the app in a child JVM, whose class path holds no AndroidNDKHelper, and reads the
// child's log.
//
//   NoHostTest LIBRARY LAUNCHER
package com.Quillmoor.Panfable;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Comparator;
import java.util.stream.Stream;

public class NoHostTest {
  private static final String NO_HOST = "bridge: no host class";

  private static void app(String library, String launcher, String writable) {
    System.load(library);
    System.load(launcher);
    int status = PhoneLauncher.runMain(library, new String[] {"panfable", "--unpaced",
        "--quit-after", "6", "--size", "480x320", "--writable", writable});
    System.out.println("status " + status);
  }

  public static void main(String[] args) throws Exception {
    if (args.length == 4 && args[0].equals("app")) {
      app(args[1], args[2], args[3]);
      return;
    }
    Path writable = Files.createTempDirectory("panfable-nohost-");
    String java = Paths.get(System.getProperty("java.home"), "bin", "java").toString();
    ProcessBuilder child = new ProcessBuilder(java, "-cp", System.getProperty("java.class.path"),
        NoHostTest.class.getName(), "app", args[0], args[1], writable.toString());
    child.redirectErrorStream(true);
    Process process = child.start();
    String out = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
    int exit = process.waitFor();
    long said = out.lines().filter(l -> l.startsWith(NO_HOST)).count();
    boolean played = out.contains("status 0") && Files.exists(writable.resolve("settings.json"));
    try (Stream<Path> paths = Files.walk(writable)) {
      paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
    }
    if (exit == 0 && said == 1 && played) {
      System.out.println("passed");
      return;
    }
    System.out.println("FAILED: the app exits " + exit + ", says '" + NO_HOST + "' " + said
        + " times (once wanted), and plays to its end: " + played + "\n" + out);
    System.exit(1);
  }
}
