// panfable-sim: the game with a simulated clock, scripted input and a trace on stdout.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/PanfableApp.hpp"
#include "platform/runner/Autoplay.hpp"
#include "platform/runner/Session.hpp"
#include "platform/runner/SimOptions.hpp"

// Turns the arguments into options, prepares and launches a session that traces to stdout, then
// plays it by autoplay or from a script. Errors go to stderr, so they stay out of the trace. A
// failure before the launch returns 2; after it, the status is the player's.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = runner::parseSimOptions(args, error);
  if (!options) {
    std::cerr << "panfable-sim: " << error << '\n';
    return 2;
  }
  std::ifstream file;
  if (!options->autoplay && options->script != "-") {
    file.open(options->script);
    if (!file) {
      std::cerr << "panfable-sim: cannot read the script '" << options->script << "'\n";
      return 2;
    }
  }
  // Under autoplay this stream is bound but not read, so a script that cannot be opened is no
  // error there.
  std::istream& script = options->script == "-" ? std::cin : file;

  runner::Session session(*options, makePanfableApp, std::cout);
  if (!session.prepare(error)) {
    std::cerr << "panfable-sim: " << error << '\n';
    return 2;
  }
  session.launch();
  const int status = options->autoplay ? runner::Autoplay(session, std::cerr).run()
                                       : session.runScript(script, std::cerr);
  std::cout.flush();
  return status;
}
