// The stage is the one the runtime is made with: its size bounds what the
// driver may tap, its frame rate paces the frames, and a stage without a
// size or a rate is refused.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "runtime/driver.h"
#include "tests/runtime/test_scene.h"

namespace {

TEST(StageSize, TheRuntimesStageHasTheSizeAndRateItWasMadeWith) {
    TestScene scene({R"({"symbol": "Root", "children": [{"name": "box", "picture": "box.svg", "x": 400, "y": 10}]})"});
    const rt::StageSize small{.width = 320, .height = 200, .frameRate = 50};
    rt::Runtime runtime(scene.art, scene.registry, scene.devices.platform(), small);
    runtime.start("Root");
    EXPECT_EQ(runtime.stage().size().width, 320);
    runtime.advance(1000);
    EXPECT_EQ(runtime.frameCount(), 50u);
    // At (420, 20) the box lies on the game's stage but not on this one.
    std::string error = rt::Driver(runtime).execute("tap box")["error"];
    EXPECT_NE(error.find("(420, 20), is off the stage"), std::string::npos) << error;
    scene.start("Root");
    EXPECT_EQ(rt::Driver(*scene.runtime).execute("tap box")["ok"], true);

    for (rt::StageSize bad : {rt::StageSize{0, 480, 30}, rt::StageSize{800, -1, 30}, rt::StageSize{800, 480, 0}})
        EXPECT_THROW(rt::Runtime(scene.art, scene.registry, scene.devices.platform(), bad), std::invalid_argument);
}

}  // namespace
