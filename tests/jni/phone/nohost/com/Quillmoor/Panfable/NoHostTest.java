// libpanfable.so in an app without the host class: the library says so once and the game
// plays on, its messages to the host dropped, and plays again when the activity comes back
// in the same process, its settings in the folder PANFABLE_WRITABLE names (before the older
// PANFABLE_WRITABLE_DIR). Run with no arguments it is the test: it runs itself as the app in
// a child JVM, whose class path holds no AndroidNDKHelper, and reads the child's log.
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

  private static void app(String library, String launcher) {
    System.load(library);
    System.load(launcher);
    for (int run = 1; run <= 2; ++run) {
      int status = PhoneLauncher.runMain(library,
          new String[] {"panfable", "--unpaced", "--quit-after", "6", "--size", "480x320"});
      System.out.println("run " + run + " status " + status);
    }
  }

  public static void main(String[] args) throws Exception {
    if (args.length == 3 && args[0].equals("app")) {
      app(args[1], args[2]);
      return;
    }
    Path scratch = Files.createTempDirectory("panfable-nohost-");
    Path writable = scratch.resolve("writable");
    Path older = scratch.resolve("older");
    String java = Paths.get(System.getProperty("java.home"), "bin", "java").toString();
    ProcessBuilder child = new ProcessBuilder(java, "-cp", System.getProperty("java.class.path"),
        NoHostTest.class.getName(), "app", args[0], args[1]);
    child.environment().put("PANFABLE_WRITABLE", writable.toString());
    child.environment().put("PANFABLE_WRITABLE_DIR", older.toString());
    child.redirectErrorStream(true);
    Process process = child.start();
    String out = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
    int exit = process.waitFor();
    long said = out.lines().filter(l -> l.startsWith(NO_HOST)).count();
    boolean played = out.contains("run 1 status 0") && out.contains("run 2 status 0")
        && Files.exists(writable.resolve("settings.json")) && !Files.exists(older);
    try (Stream<Path> paths = Files.walk(scratch)) {
      paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
    }
    if (exit == 0 && said == 1 && played) {
      System.out.println("passed");
      return;
    }
    System.out.println("FAILED: the app exits " + exit + ", says '" + NO_HOST + "' " + said
        + " times (once wanted), and plays to its end twice, its settings in PANFABLE_WRITABLE: "
        + played + "\n" + out);
    System.exit(1);
  }
}
