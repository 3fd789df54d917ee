// The soup's chain of three tap steps: 1 "pot", 2 "carrots", 3 "spoon".
#include "data/soup/GamePlaySceneSoup.hpp"

using namespace cooking;

// Links the steps by number: row 1 enables 2 and row 2 enables 3 among their delayed actions,
// while row 3 calls finishDish(). No row enables 1, so startCooking() has to.
StepTable GamePlaySceneSoup::stepTable() {
  return {
      {1,
       at("pot"),
       {main("potW"), sound("sounds/pastaMaker/put_in_plate.mp3")},
       {after(1, {enable(2), mainLoop("carrotsAni")})}},
      {2,
       at("carrots"),
       {main("carrotsW"), soundLoop("sounds/pastaMaker/pouring.mp3")},
       {after(1.5, {stopSounds()}), after(0.5, {enable(3), mainLoop("spoonAni")})}},
      {3,
       at("spoon"),
       {main("spoonW"), sound("sounds/pastaMaker/spoon_enter.mp3")},
       {after(2, {celebrate()}), after(1, {custom([this] { finishDish(); })})}},
  };
}
