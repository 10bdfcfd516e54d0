// The game's own shapes on a real window: the answer box and the two end messages
// are cut exactly to their stored blocks and sized by the shape's picture.
#include "contract_fixture.h"
#include "platform/form.h"
#include "shaping/shape_data.h"
#include "shaping/shaping_ops.h"

namespace {

// A shape's index in RgnData with the window size expected for it, in the game's pixels before the
// desktop's scale is applied.
struct ShapeCase {
    int32_t nShape;
    int32_t nWidthPx;
    int32_t nHeightPx;
};

class GameShapeTest : public ContractTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(GameShapeTest, TheWindowsOutlineIsTheStoredBlockAndItsSizeThePictures) {
    const ShapeCase c = GetParam();
    LoadShapes();
    platform::Form form;
    SizeToShape(c.nShape, form);
    form.Move(3000, 3000);
    ShapeWindow(c.nShape, form);
    ShowAndWait(form);

    const tRgnRecord& record = RgnData[c.nShape];
    // The first nCount rectangles of the record, scaled to device pixels like everything the probe
    // reports. At a scale of 2 a left edge at 10 is expected at 20.
    const std::vector<platform::RECT> stored =
        OnScreen(std::vector<platform::RECT>(record.Buffer, record.Buffer + record.rdh.nCount));
    const contract::WindowRef window = probe.WindowOf(form);
    // An outline not yet set is nullopt, which equals no list, so the wait goes on until one is
    // there and matches rectangle by rectangle, in the same order.
    EXPECT_TRUE(WaitFor([&] { return probe.Outline(window) == stored; }))
        << "shape " << c.nShape << ": the server's outline is not the stored block";
    const std::optional<contract::PixelRect> geometry = probe.Geometry(window);
    // Stops the case here if the window is gone, as the next lines read through the optional.
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->width, OnScreen(c.nWidthPx));
    EXPECT_EQ(geometry->height, OnScreen(c.nHeightPx));
}

INSTANTIATE_TEST_SUITE_P(AnswerBoxAndMessages, GameShapeTest,
                         ::testing::Values(ShapeCase{24, 110, 47}, ShapeCase{25, 245, 43},
                                           ShapeCase{26, 245, 43}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return "Shape" + std::to_string(info.param.nShape);
                         });

}  // namespace
