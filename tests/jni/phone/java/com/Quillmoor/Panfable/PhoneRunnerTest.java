// libpanfable.so as SDL's phone activity runs it, under a real JVM: SDL_main plays on a Java
// thread through SDL's off-screen video and its GLES2 renderer while the test delivers what a
// phone would (fingers, the back key, trips to the background, lost textures, quit) and talks
// to the game through the bridge from another thread.
//
//   PhoneRunnerTest play LIBRARY LAUNCHER      the game by hand, a few seconds in real time
//   PhoneRunnerTest autoplay LIBRARY LAUNCHER [WxH FILE [paced]]
//       the whole autoplay, frames as fast as they go (or, paced, 30 a second); at WxH
//       (240x160) and, given a FILE, with the frame times written there (bench/hitches reads
//       them)
package com.Quillmoor.Panfable;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

public class PhoneRunnerTest {
  private static final String GAME_THREAD = "SDLThread";
  private static final List<String> failures = new ArrayList<>();
  private static String library;
  private static Path scratch;

  private static void check(boolean ok, String what) {
    if (!ok) failures.add(what);
    System.out.println((ok ? "ok: " : "FAILED: ") + what);
  }

  private static String message(String name, String bundleid) {
    return "{\"calling_method_name\":\"" + name + "\",\"calling_method_params\":{\"bundleid\":\""
        + bundleid + "\"}}";
  }

  // SDL_main on a Java thread, as SDL's activity runs it.
  private static final class Game {
    final Thread thread;
    volatile int status = Integer.MIN_VALUE;

    Game(String... args) {
      thread = new Thread(() -> status = PhoneLauncher.runMain(library, args), GAME_THREAD);
      thread.start();
    }

    boolean end(long millis) throws InterruptedException {
      thread.join(millis);
      return !thread.isAlive();
    }
  }

  private static String trace() throws IOException {
    Path file = scratch.resolve("trace.jsonl");
    return Files.exists(file) ? Files.readString(file, StandardCharsets.UTF_8) : "";
  }

  // The game time of the first trace event holding `fragment`, once it comes; NaN after
  // `seconds` of waiting.
  private static double waitFor(String fragment, double seconds) throws Exception {
    long end = System.nanoTime() + (long) (seconds * 1e9);
    Pattern time = Pattern.compile("^\\{\"t\":([0-9.]+),");
    do {
      for (String line : trace().split("\n")) {
        if (!line.contains(fragment)) continue;
        Matcher m = time.matcher(line);
        if (m.find()) return Double.parseDouble(m.group(1));
      }
      Thread.sleep(20);
    } while (System.nanoTime() < end);
    return Double.NaN;
  }

  private static double seconds(long since) { return (System.nanoTime() - since) / 1e9; }

  private static void tap(float x, float y) throws InterruptedException {
    PhoneLauncher.pushFinger(PhoneLauncher.DOWN, 3, x, y);
    Thread.sleep(60);
    PhoneLauncher.pushFinger(PhoneLauncher.UP, 3, x, y);
  }

  private static void play() throws Exception {
    long start = System.nanoTime();
    Game game = new Game("panfable", "--size", "960x640", "--writable",
        scratch.resolve("store").toString(), "--trace", scratch.resolve("trace.jsonl").toString(),
        "--frame-times", scratch.resolve("frames.tsv").toString(), "--final-frames",
        scratch.resolve("final").toString());

    double splashReady = waitFor("\"ev\":\"ready\",\"name\":\"Splash\"", 30);
    check(!Double.isNaN(splashReady), "the splash comes up after the policy scene");
    check(!Double.isNaN(waitFor("drawing through SDL's opengles2 renderer", 1)),
        "the game draws through SDL's GLES2 renderer");
    check(PhoneLauncher.runMain(library, new String[] {"panfable"}) != 0,
        "a second SDL_main while one plays returns an error at once");
    check(AndroidNDKHelper.received.stream().anyMatch(
              s -> s.thread.equals(GAME_THREAD) && s.message.contains("loadAdMobBanner")),
        "the game thread sends loadAdMobBanner to the host at launch");

    // Off to the background for a while during the splash: its three seconds stand still.
    PhoneLauncher.pushBackground();
    Thread.sleep(1500);
    PhoneLauncher.pushForeground();
    double menu = waitFor("\"ev\":\"scene\",\"name\":\"MainMenu\"", 30);
    double menuReady = waitFor("\"ev\":\"ready\",\"name\":\"MainMenu\"", 30);
    check(!Double.isNaN(menuReady), "the main menu follows the splash");
    check(seconds(start) > 3.9,
        "the main menu is up in real time, not before 3.9 s (" + seconds(start) + " s)");

    // A message in from a Java thread while the loop runs; its answer goes out on that thread.
    AndroidNDKHelper.received.clear();
    Thread host = new Thread(
        () -> AndroidNDKHelper.CPPNativeCallHandler(message("returnFromBanner", "100")), "host");
    host.start();
    host.join();
    check(
        AndroidNDKHelper.received.stream().anyMatch(s
            -> s.thread.equals("host") && s.message.equals("{\"calling_method_name\":\"hideAd\"}")),
        "an incoming returnFromBanner is answered with hideAd on the host's thread");
    check(!Double.isNaN(waitFor("\"key\":\"adData\",\"value\":100", 2)),
        "the incoming banner height reaches the settings");

    tap(0.5f, 1 - 270f / 640f); // the play button, at (480, 270) in the design space
    // Generous waits: on a busy machine the loop may fall well behind real time.
    check(!Double.isNaN(waitFor("\"ev\":\"ready\",\"name\":\"GamePlaySceneSelection\"", 30)),
        "a tap on play reaches the dish selection");
    PhoneLauncher.pushBackKey(true);
    PhoneLauncher.pushBackKey(false);
    check(!Double.isNaN(waitFor("\"key\":\"touchStateParentScene\",\"value\":true", 30)),
        "the back key opens the exit confirmation");

    PhoneLauncher.pushTexturesLost();
    Thread.sleep(500);
    PhoneLauncher.pushQuit();
    check(game.end(10000), "SDL_QUIT returns from SDL_main");
    check(game.status == 0, "SDL_main returns 0, not " + game.status);

    int undrawn = checkFrameTimes();
    // The clock counts the frames in the background, but the splash's timer does not run.
    double late = menu - splashReady - 2.5;
    check(late > undrawn / 30.0 - 0.1,
        "the splash's timer stands still in the background (the main menu comes " + late
            + " s late, after " + undrawn + " frames in the background)");
    checkFinalFrames();
  }

  // Frames not drawn are the background's, one stretch of them; their number.
  private static int checkFrameTimes() throws IOException {
    List<String> lines = Files.readAllLines(scratch.resolve("frames.tsv"));
    int undrawn = 0, stretches = 0;
    boolean previousUndrawn = false;
    for (String line : lines) {
      String[] fields = line.split("\t");
      boolean drawn = Double.parseDouble(fields[2]) > 0;
      if (!drawn) ++undrawn;
      if (!drawn && !previousUndrawn) ++stretches;
      previousUndrawn = !drawn;
    }
    check(lines.size() > 100, "the loop ran its frames (" + lines.size() + ")");
    check(stretches == 1 && undrawn >= 10 && undrawn <= 60,
        "nothing is drawn in the background, 1.5 s, and everything else is (" + undrawn
            + " frames undrawn in " + stretches + " stretches)");
    return undrawn;
  }

  // The last frame as GLES2 drew it, against the software canvas's drawing of the same
  // moment: edges are filtered differently, so they are compared within a tolerance.
  private static void checkFinalFrames() throws IOException {
    BufferedImage gpu = ImageIO.read(scratch.resolve("final/renderer.png").toFile());
    BufferedImage canvas = ImageIO.read(scratch.resolve("final/canvas.png").toFile());
    check(gpu != null && canvas != null, "both last frames are written");
    if (gpu == null || canvas == null) return;
    check(gpu.getWidth() == 960 && gpu.getHeight() == 640 && canvas.getWidth() == 960
            && canvas.getHeight() == 640,
        "both last frames are 960 x 640");
    if (gpu.getWidth() != canvas.getWidth() || gpu.getHeight() != canvas.getHeight()) return;
    long total = 0, far = 0;
    java.util.Set<Integer> colours = new java.util.HashSet<>();
    for (int y = 0; y < gpu.getHeight(); ++y) {
      for (int x = 0; x < gpu.getWidth(); ++x) {
        int a = gpu.getRGB(x, y), b = canvas.getRGB(x, y);
        colours.add(a & 0xFFFFFF);
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8) {
          int d = Math.abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
          total += d;
          most = Math.max(most, d);
        }
        if (most > 48) ++far;
      }
    }
    long pixels = (long) gpu.getWidth() * gpu.getHeight();
    double mean = total / (3.0 * pixels);
    double farShare = far / (double) pixels;
    check(
        colours.size() > 50, "the renderer's frame shows a scene (" + colours.size() + " colours)");
    check(mean < 6 && farShare < 0.06,
        "the renderer's frame matches the canvas's (mean difference " + mean + ", " + 100 * farShare
            + "% of pixels far off)");
  }

  // Unpaced unless `paced`: then 30 frames a second of real time, as on a phone.
  private static void autoplay(String size, String frameTimes, boolean paced) throws Exception {
    long start = System.nanoTime();
    List<String> args = new ArrayList<>(List.of("panfable", "--autoplay", "--size", size,
        "--writable", scratch.resolve("store").toString()));
    if (!paced) args.add("--unpaced");
    if (frameTimes != null) args.addAll(List.of("--frame-times", frameTimes));
    Game game = new Game(args.toArray(new String[0]));
    // At a phone's size on a software GL the autoplay takes minutes.
    check(game.end(frameTimes != null ? 3600000 : 600000), "the autoplay ends");
    check(game.status == 0,
        "the autoplay plays every dish through the phone runner (status " + game.status + ", "
            + seconds(start) + " s)");
    check(AndroidNDKHelper.received.stream().anyMatch(s -> s.message.contains("savePhoto")),
        "the photos reach the host");
  }

  public static void main(String[] args) throws Exception {
    library = args[1];
    System.load(library);
    System.load(args[2]);
    scratch = Files.createTempDirectory("panfable-phone-");
    try {
      if (args[0].equals("autoplay"))
        autoplay(args.length > 4 ? args[3] : "240x160", args.length > 4 ? args[4] : null,
            args.length > 5 && args[5].equals("paced"));
      else
        play();
    } finally {
      try (Stream<Path> paths = Files.walk(scratch)) {
        paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
      }
    }
    System.out.println(failures.isEmpty() ? "passed" : failures.size() + " checks failed");
    System.exit(failures.isEmpty() ? 0 : 1);
  }
}
