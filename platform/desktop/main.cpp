// panfable: the game in a desktop window.
#include <iostream>
#include <string>
#include <vector>

#include "platform/desktop/DesktopGame.hpp"
#include "platform/runner/RunnerOptions.hpp"

// Parses the arguments, starts the game's window and returns the frame loop's status. Bad options
// end with 2, a failed start with 1 and a request for help with 0.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = runner::parseOptions(args, error);
  if (!options) {
    std::cerr << "panfable: " << error << '\n';
    return 2;
  }
  if (options->help) {
    std::cout << runner::usage();
    return 0;
  }
  auto game = desktop::DesktopGame::start(*options, std::cout, error);
  if (!game) {
    std::cerr << "panfable: " << error << '\n';
    return 1;
  }
  return game->run(std::cerr);
}
