#pragma once
// Small level files for the world tests: a valid base to patch, and one record of every kind.
#include <nlohmann/json.hpp>

#include <string>

namespace gw::testing {

// The least a level needs: a launcher, two saws and no zombie.
inline nlohmann::json baseLevel() {
    return nlohmann::json::parse(R"({
        "arrow": {"x": -374, "y": 60, "rotation": 0},
        "totalSaw": 2, "sawOrder": [1, 2], "minimumSaw": 1,
        "zombie": []
    })");
}

// Every zombie type and one record of every object list, with keys left out where they have
// defaults and the editor's own keys kept.
inline const char* kEveryKind = R"({
    "arrow": {"x": -374, "y": 60},
    "totalSaw": 3, "sawOrder": [2, 1, 3], "minimumSaw": 2, "attempt": 7,
    "theme": 2, "backgroundGroup": {"x": 12, "y": 0},
    "zombie": [
        {"type": "normal", "x": 10, "y": 20, "name": "zombie"},
        {"type": "normal1", "x": 30},
        {"type": "cool"}, {"type": "shield"}, {"type": "exploding"},
        {"type": "fortune", "x": 5, "bonusType": "hammer", "bonusCount": 3},
        {"type": "fortune"},
        {"type": "angel"}, {"type": "weaponed"},
        {"type": "ghost", "x": -10, "y": -10, "draggerX": 60, "draggerY": 40},
        {"type": "infected"}
    ],
    "bouncyWalls": [{"x": 1, "y": 2, "rotation": 45}],
    "bouncyMetal": [{"x": 1, "y": 2}],
    "platform": [{"x": 1, "y": 2, "rotation": 30}],
    "booster": [{"x": 1, "y": 2}],
    "bounceBackObj": [{"x": 1, "y": 2, "rotation": 90}],
    "fourT": [{"x": 1, "y": 2, "scaleFactor": -1}],
    "threeWayObj": [{"x": 1, "y": 2, "rotation": 180}],
    "hook": [{"x": 1, "y": 2}],
    "rope": [{"headX": -50, "headY": 0, "tailX": 50, "tailY": 0}],
    "snake": [{"X1": -100, "Y1": 0, "X2": 100, "Y2": 0}],
    "TNTBlast": [{"xPos": [0, 10, 20, 30, 40, 50, 60], "yPos": [0, 0, 0, 0, 0, 0, 0]}],
    "movingZombiePath": [{"xPos": [0, 200, 200, 0, -50], "yPos": [0, 0, 200, 200, 100], "data1": [1, 3, 8],
                          "zombieType": "normal"}],
    "bossZombie": [{"xPos": [0, 100, 100, 0, 0], "yPos": [0, 0, 100, 100, 50], "xCakes": [50], "yCakes": [0]}],
    "coin": [{"x": 1, "y": 2}],
    "pendulum": [{"base": {"x": 0, "y": -100}, "face": {"x": 0, "y": -45}, "force": "250", "damping": "0.05"}],
    "liftDoor": [{"door": {"x": 100, "y": 50, "direction": "left"}, "switch": {"x": 20, "y": 30, "rotation": 0}}],
    "slidingDoor": [{"X1": 0, "Y1": 0, "X2": 0, "Y2": 100}],
    "flyingObj": [{"x": 300, "y": -100}],
    "laserTank": [{"x": 40, "y": 50, "angle1": -30, "angle2": 60, "direction": "right", "ap1x": 3}],
    "rotatingObject": [{"x": 1, "y": 2}],
    "breakableWall": [{"x": 1, "y": 2}],
    "unbreakableWall": [{"x": 1, "y": 2, "rotation": 90}],
    "metalWall": [{"x": 1, "y": 2}],
    "closePipe": [{"x": 1, "y": 2}],
    "curvyPipe": [{"x": 1, "y": 2}],
    "barrel": [{"x": 1, "y": 2}],
    "wheel": [{"x": 1, "y": 2}],
    "flip": [{"x": -20, "y": -20, "draggerX": 20, "draggerY": 20, "switchX": 0, "switchY": 80,
              "flipAreaX": 100, "flipAreaY": -20}],
    "magnet": [{"x": 5, "y": 5, "rotation": 10}]
})";

}  // namespace gw::testing
