/*
 * Draws small scenes with a software renderer into a surface in memory and reads single pixels
 * back. The scene measures its pictures and text through ownMetrics, the renderer draws from the
 * same metrics, and draw() carries one frame into the window surface, where colorAt looks it up in
 * screen coordinates. The tests write their own pictures into the scratch folder, which ownMetrics
 * reads from. Other tests watch the renderer's texture memory and the files that saveSnapshot
 * writes.
 */
#include "desktop/desktop_fixture.h"
#include "desktop/drawing/letterbox.h"
#include "desktop/drawing/renderer.h"
#include "desktop/drawing/snapshot.h"

#include <SDL_image.h>

#include <fstream>
#include <utility>

namespace pebpeb::desktop {
namespace {

constexpr Uint32 black = 0x000000;
constexpr Uint32 red = 0xff0000;
constexpr Uint32 white = 0xffffff;

Owned<SDL_Surface> filledSurface(int width, int height, Uint32 color) {
    Owned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)};
    SDL_FillRect(surface.get(), nullptr, color);
    return surface;
}

/// A window that is wider than the screen by 100 pixels on either side, with its pictures in the test's folder.
class DrawingTest : public DesktopFixture {
protected:
    void draw() {
        // The screen of 320 by 480 fits at its own size, so one unit is one pixel and the spare
        // 200 pixels are split into two margins of 100.
        renderer.draw(scene, letterbox({520, 480}));
        // SDL may hold back queued drawing, and the surface shows it only after a flush.
        SDL_RenderFlush(target.get());
    }
    // Here x runs from -100 to 419, because the screen starts 100 pixels into each row. The mask
    // drops the byte of the pixel that carries no colour.
    Uint32 colorAt(int x, int y) const { return static_cast<Uint32*>(window->pixels)[y * window->w + 100 + x] & white; }

    AssetMetrics ownMetrics{{folder, noteMissing}, "zh-Hant"};
    Engine scene{ownMetrics, 1};
    // The order matters: the target draws into the window and the renderer uses the target, so
    // they are built in this order and destroyed in reverse.
    Owned<SDL_Surface> window = filledSurface(520, 480, white);
    Owned<SDL_Renderer> target{SDL_CreateSoftwareRenderer(window.get())};
    Renderer renderer{target.get(), ownMetrics};
};

TEST_F(DrawingTest, TheMarginsArePaintedButNothingOutsideAClip) {
    const Rect everywhere{-500, -500, 2000, 2000};
    scene.root().addRect(everywhere, {});
    const Node clipped = scene.root().addGroup().clipTo({10, 10, 50, 50});
    // Nested clips intersect: 10 to 60 and 40 to 90 leave 40 to 60. So (50, 50) is red, while (30,
    // 30) lies only in the outer clip and (70, 70) only in the inner one.
    clipped.addGroup().clipTo({40, 40, 50, 50}).addRect(everywhere, {255, 0, 0});
    // This clip shares nothing with its parent's, so not even a rotated rectangle may show at
    // (220, 220).
    clipped.addGroup().clipTo({200, 200, 50, 50}).addRect(everywhere, {0, 0, 255}).set({.rotation = 10});
    draw();

    // With x at -100 and 419 these are the first and last columns of the window.
    const std::tuple<int, int, Uint32> pixels[] = {{-100, 9, white}, {419, 9, white}, {50, 50, red},
                                                   {30, 30, white},  {70, 70, white}, {220, 220, white}};
    for (const auto& [x, y, color] : pixels) EXPECT_EQ(colorAt(x, y), color) << x << ", " << y;
}

TEST_F(DrawingTest, APictureHasItsOwnSizeAndItsTwinsPixels) {
    IMG_SavePNG(filledSurface(20, 10, white).get(), (folder / "a.png").c_str());
    IMG_SavePNG(filledSurface(40, 20, red).get(), (folder / "a@2x.png").c_str());
    std::ofstream{folder / "broken.png"} << "this is anything but a picture";
    EXPECT_EQ(scene.root().addPicture("a.png").at(100, 100).width(), 20);
    EXPECT_FALSE(scene.root().addPicture("broken.png"));
    EXPECT_FALSE(scene.root().addPicture("none.png"));
    draw();

    // Centred on (100, 100), a picture of 20 by 10 covers columns 90 to 109 and rows 95 to 104, so
    // this is its last pixel and the next one is background.
    EXPECT_EQ(colorAt(109, 104), red);
    EXPECT_EQ(colorAt(110, 104), black);
    EXPECT_THAT(std::exchange(missing, {}), testing::ElementsAre("broken.png", "none.png"));
}

TEST_F(DrawingTest, APictureAmongTheDocumentsIsReadFromThere) {
    std::filesystem::create_directories(folder / "image/document");
    IMG_SavePNG(filledSurface(3, 4, red).get(), (folder / "image/document/a.png.txt").c_str());
    // The same path could be looked up under either folder, but only the scratch folder has this
    // file, and its content counts rather than its ending.
    EXPECT_EQ((AssetFolder{PEBPEB_ASSETS, noteMissing, folder}.pictureSize("image/document/a.png.txt")), (Size{3, 4}));
}

TEST_F(DrawingTest, TextIsInkedWhereItIsMeasured) {
    const Rect measured = scene.root().addText({"國國國國國", 20, {70, 0}}, {}).at(100, 100).boundsOnScreen();
    // Three characters of 20 fit into a width of 70 and a fourth does not, so five make two lines.
    // The box of 70 by 50 is centred on (100, 100).
    EXPECT_EQ(measured, (Rect{65, 75, 70, 50}));
    draw();

    // Grows from the first pixel that is not background to the box around all of them.
    std::optional<Rect> inked;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Rect pixel{1.0 * x, 1.0 * y, 1, 1};
            if (colorAt(x, y) != black) inked = unite(inked.value_or(pixel), pixel);
        }
    }
    // The lines start at the left edge, 65, and a full one is about 60 wide, which puts the middle
    // of the ink near 95 and not at 100.
    EXPECT_LT(distance(inked.value().centre(), {95, 100}), 1.5);
    EXPECT_NEAR(inked->width, 58, 2);
}

TEST_F(DrawingTest, AnyTextDrawsAndAChangingOneDoesNotFillTheMemory) {
    // Broken UTF-8, joined emoji, right-to-left script, a combining accent, a bare line break and
    // a very long line: they only have to get through a frame.
    const std::string texts[] = {"\xff\xfe\xe3\x81",    "😀👨‍👩‍👧", "שלום عربي", "e\u0301", "\n",
                                 std::string(9000, 'W')};
    for (const std::string& text : texts) scene.root().addText({text, 14}, {}).at(screen.centre());
    scene.root().addText({"nothing", 0}, {});
    scene.root().addText({"flat", 14}, {}).scaled(0);
    draw();

    scene.root().removeChildren();
    const Node counter = scene.root().addText({"", 200}, {});
    // Sixty different large texts would add up if the texture of each old one were kept.
    for (int count = 1000; count < 1060; ++count) {
        counter.setText(std::to_string(count));
        draw();
    }
    EXPECT_LE(renderer.textureBytes(), 6 << 20);
}

TEST_F(DrawingTest, NewPicturesPushOldOnesOutBeforeTheFrameEnds) {
    // Each takes a little over 5 MB with its smaller copies.
    const Owned<SDL_Surface> large = filledSurface(1024, 1024, red);
    for (int number = 0; number < 10; ++number) {
        const std::string name = std::to_string(number) + ".png";
        IMG_SavePNG(large.get(), (folder / name).c_str());
        renderer.preload(name);
        // Checked before draw(), so room has to be made while loading and not just at the end of a
        // frame. Ten pictures come to over 50 MB, past this bound.
        EXPECT_LE(renderer.textureBytes(), 40 << 20);
        draw();
    }
    // The lower bound shows that old pictures go only as far as needed, not all at once.
    EXPECT_GT(renderer.textureBytes(), 32 << 20);
}

TEST_F(DrawingTest, ASnapshotHoldsTheFrameOrOneNode) {
    const Node node = scene.root().addRect({300, 10, 50, 30}, {});
    ASSERT_TRUE(saveSnapshot(scene, ownMetrics, folder / "frame.png"));
    ASSERT_TRUE(saveSnapshot(scene, ownMetrics, folder / "node.jpg", node));
    EXPECT_FALSE(saveSnapshot(scene, ownMetrics, folder / "no/folder.png"));

    EXPECT_EQ(ownMetrics.pictureSize("frame.png"), (Size{640, 960}));
    const Owned<SDL_Surface> part{IMG_Load((folder / "node.jpg").c_str())};
    // The rectangle reaches from 300 to 350 but the screen ends at 320, which leaves 20 by 30,
    // saved at double size.
    EXPECT_EQ(std::pair(part->w, part->h), std::pair(40, 60));
    // JPEG is lossy, so white need not come back as exactly 255.
    EXPECT_GT(*static_cast<Uint8*>(part->pixels), 250);
}

} // namespace
} // namespace pebpeb::desktop
