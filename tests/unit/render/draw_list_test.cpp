// The draw list: what is drawn, where, with which texture corner, and in which order.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/transform.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/screen_overlay.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/render/tile_set.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/text_material.hpp"
#include "tests/unit/render/draw_test_support.hpp"

namespace ember::test {
namespace {

// Builds small worlds, turns each into a draw list with Build() and compares the commands,
// vertices and counters with positions worked out by hand. A test sets up its scene through the
// helpers, builds, reads the list, then often changes one thing and builds again into the same
// list, whose old content is replaced. VerticesOf returns copies, so it has to be called again
// after a rebuild. Texture ids follow the order in which paths are first asked for, starting at 1,
// while 0 stands for untextured triangles and shows as "-". The tile and canvas fixtures add their
// own scene pieces on top of the shared one.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Half the cross product of two edges. The absolute value makes the winding irrelevant, so
// triangles running either way add up instead of cancelling.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

class DrawListTest : public DrawTest {};

// The layer outranks the order: "back" comes first in spite of its order of 100. "unknown-layer"
// names a layer the display does not have and lands between -1 and 5, just where order 0 in
// "Default" belongs. The two sprites of order 5 tie and keep the order they were made in.
TEST_F(DrawListTest, SpritesDrawBySortingLayerThenOrderThenSceneOrder) {
    MakeCamera("Main Camera");
    struct Entry {
        const char* name;
        const char* layer;
        int order;
    };
    const Entry entries[] = {
        {"front", "Foreground", 0}, {"five", "Default", 5},      {"minus-one", "Default", -1},
        {"back", "Background", 100}, {"five-later", "Default", 5}, {"unknown-layer", "Nowhere", 0},
    };
    for (const Entry& entry : entries) {
        // The name doubles as the texture path, so the paths DrawnTextures returns tell which
        // sprite was drawn when.
        SpriteRenderer& sprite = MakeSprite(entry.name, entry.name);
        sprite.sortingLayer = entry.layer;
        sprite.sortingOrder = entry.order;
    }
    Build();
    EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"back", "minus-one", "unknown-layer", "five", "five-later", "front"}));
    // The display's own order of layers decides.
    display.SetSortingLayers({"Foreground", "Default", "Background"});
    Build();
    EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"front", "minus-one", "unknown-layer", "five", "five-later", "back"}));
}

TEST_F(DrawListTest, CamerasDrawByDepthAndOnlyTheirLayers) {
    Camera& main = MakeCamera("Main Camera");
    main.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    // Takes layer 5 away from the main camera; otherwise "effects" would be drawn by both cameras.
    main.cullingMask.bits &= ~(1u << 5);
    Camera& overlay = MakeCamera("Overlay Camera");
    overlay.depth = 1;
    overlay.cullingMask = LayerMask::Of(5);
    MakeSprite("world", "world");
    MakeSprite("effects", "effects").GetObject().SetLayer(5);
    // Deeper camera made first: depth, not scene order, decides.
    overlay.depth = 1;
    main.depth = 0;
    Build();
    // One clear and one triangle run per camera: the second camera adds no clear of its own, which
    // would wipe out the first one's picture.
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands()[0].kind, DrawCommand::Kind::Clear);
    EXPECT_EQ(list.Commands()[0].clearColor, main.backgroundColor);
    EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"world", "effects"}));
    EXPECT_EQ(builder.Stats().cameras, 2);
}

TEST_F(DrawListTest, WithoutACameraThePictureIsBlack) {
    MakeSprite("unseen", "unseen");
    Build();
    // A frame with no camera still holds one command, an opaque black clear, and the sprite leaves
    // no triangles.
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].clearColor, (Color{0, 0, 0, 1}));
}

TEST_F(DrawListTest, ASpriteIsAQuadAroundItsPivotAndFlipsMirrorIt) {
    MakeCamera("Main Camera");
    // The camera shows 5 units above and below its centre, so 720 pixels cover 10 units. World x 1
    // is at 640 + 72 = 712, and the one-unit sprite reaches 36 pixels to each side, from 676 to
    // 748. Corners come as bottom-left, top-left, top-right, bottom-right.
    SpriteRenderer& sprite = MakeSprite("hero", "hero", {1, 0});
    Build();
    // 72 pixels a unit; the picture's y runs down from the top.
    std::vector<DrawVertex> quad = VerticesOf(1);
    ASSERT_EQ(quad.size(), 4u);
    ExpectNear(quad[0].position, {676, 396});  // bottom-left
    ExpectNear(quad[2].position, {748, 324});  // top-right
    ExpectNear(quad[0].uv, {0, 0.25f});        // 16 of 64 texture pixels; v runs down
    ExpectNear(quad[2].uv, {0.25f, 0});
    // A sprite's flip moves the corners and leaves their texture coordinates alone: corner 0 keeps
    // uv (0, 0.25) but goes from x 676 to 748.
    sprite.flipX = true;
    Build();
    quad = VerticesOf(1);
    ExpectNear(quad[0].position, {748, 396});  // the picture's left edge is now on the right
    ExpectNear(quad[0].uv, {0, 0.25f});
    sprite.flipX = false;
    sprite.flipY = true;
    sprite.color = {1, 0, 0, 0.5f};
    // Scaling happens around the pivot, so the centre stays at (712, 360) while the side grows to
    // 144 pixels: x 640 to 784, y 288 to 432. With flipY, corner 0 is at the upper edge, y 288.
    sprite.GetTransform().SetLocalScale({2, 2, 1});
    Build();
    quad = VerticesOf(1);
    ExpectNear(quad[0].position, {640, 288});
    ExpectNear(quad[2].position, {784, 432});
    // Colour channels are rounded to bytes, not cut off: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(quad[0].color, (DrawColor{255, 0, 0, 128}));
}

TEST_F(DrawListTest, SpritesOutsideThePictureAreLeftOut) {
    MakeCamera("Main Camera");
    // Half the view's width is 5 * 1280 / 720, about 8.9 units, so a sprite spanning 7.5 to 8.5 is
    // inside and one at 50 is far outside. The other two sit in plain view and are left out only
    // because the renderer is disabled or the object inactive.
    MakeSprite("near", "near", {8, 0});
    MakeSprite("far", "far", {50, 0});
    SpriteRenderer& hidden = MakeSprite("hidden", "hidden");
    hidden.SetEnabled(false);
    MakeSprite("inactive", "inactive").GetObject().SetActive(false);
    Build();
    EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"near"}));
}

TEST_F(DrawListTest, ParticlesAreSquaresOfTheirSizeAndColour) {
    MakeCamera("Main Camera");
    ParticleSystem& sparks = world.CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks.burstCount = 3;
    // Without a steady rate the burst is the only source of particles, and without speed they stay
    // at the emitter, which makes both count and position exact.
    sparks.rateOverTime = 0;
    sparks.startSpeed = 0;
    sparks.startSize = 0.5f;
    sparks.startColor = {0, 1, 0, 1};
    sparks.maxParticles = 10;
    sparks.Simulate(0.01f, 1, {0, 0});  // not yet playing: nothing
    sparks.Play();
    sparks.Simulate(0.01f, 1, {0, 0});
    ASSERT_EQ(sparks.ParticleCount(), 3);
    Build();
    // Particles here have no texture, hence id 0. Three of them give 12 vertices, and a size of
    // 0.5 units is 36 pixels, 18 to each side of the centre.
    std::vector<DrawVertex> quads = VerticesOf(0);
    ASSERT_EQ(quads.size(), 12u);
    ExpectNear(quads[0].position, {640 - 18, 360 + 18});
    ExpectNear(quads[2].position, {640 + 18, 360 - 18});
    EXPECT_EQ(quads[0].color, (DrawColor{0, 255, 0, 255}));
    EXPECT_EQ(builder.Stats().particles, 3);
}

// Render knows the user interface only as the world's ScreenOverlay: whatever overlay is there is
// drawn over the cameras, its screen stretched over the picture (y up to y down).
class QuadOverlay final : public ScreenOverlay {
public:
    // Half the picture's size in both directions, so a missing stretch would show: (640, 360) has
    // to arrive at (1280, 0).
    Vector2 ScreenSize() const override { return {640, 360}; }
    void DrawOverlay(OverlayPainter& painter) const override {
        // Starts at the lower left with y up and goes round in the same corner order as the sprite
        // quads.
        const Vector2 corners[4] = {{0, 0}, {0, 360}, {640, 360}, {640, 0}};
        DrawVertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {painter.ScreenToPicture(corners[i]), DrawColor{255, 0, 0, 255}, {}};
        painter.AddQuad(0, quad);
        // The image counter is raised by this call, not by AddQuad; the test expects exactly one.
        painter.CountImage();
    }
};

TEST_F(DrawListTest, TheScreenOverlayIsDrawnLastAndStretchedOverThePicture) {
    MakeCamera("Main Camera");
    MakeSprite("Coin", "coin.png");
    QuadOverlay overlay;
    world.Provide<ScreenOverlay>(overlay);
    Build();
    EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"coin.png", "-"}));
    std::vector<DrawVertex> quads = VerticesOf(0);
    ASSERT_EQ(quads.size(), 4u);
    ExpectNear(quads[0].position, {0, 720});
    ExpectNear(quads[1].position, {0, 0});
    ExpectNear(quads[2].position, {1280, 0});
    ExpectNear(quads[3].position, {1280, 720});
    EXPECT_EQ(builder.Stats().images, 1);
}

class TileDrawTest : public DrawListTest {
protected:
    // Makes a map with one tile set whose 64 x 64 picture matches the size NoteBackend reports,
    // cut into 16 pixel tiles, four to a row. tileSets and firstIds run in parallel: with a first
    // id of 1, tile id 2 is the set's second picture.
    TileMap& MakeMap(int width, int height) {
        TileSetLayout layout{"test", "tiles.png", 64, 64, 16, 16, 0, 0, 4, 16, 0, 0};
        auto set = std::make_shared<TileSet>(layout, std::unordered_map<int, TileInfo>{});
        TileMap& map = world.CreateObject("Map").AddComponent<TileMap>();
        map.tileSets = {set};
        map.firstIds = {1};
        map.Resize(width, height);
        return map;
    }
};

TEST_F(TileDrawTest, TilesTakeTheirPictureWithTheFlipsInOrder) {
    MakeCamera("Main Camera");
    TileMap& map = MakeMap(1, 1);
    struct FlipCase {
        const char* name;
        Tile tile;
        Vector2 bottomLeft, topLeft;  // texture corners shown there
    };
    // Tile 2 is the second of the first row: u 0.25 to 0.5, v 0 to 0.25 (down).
    const FlipCase cases[] = {
        {"plain", {2, false, false, false}, {0.25f, 0.25f}, {0.25f, 0}},
        {"x", {2, true, false, false}, {0.5f, 0.25f}, {0.5f, 0}},
        {"y", {2, false, true, false}, {0.25f, 0}, {0.25f, 0.25f}},
        // The diagonal flip swaps the picture's x and y first: a quarter turn with flipX.
        {"diagonal", {2, false, false, true}, {0.5f, 0}, {0.25f, 0}},
        {"quarter turn clockwise", {2, true, false, true}, {0.5f, 0.25f}, {0.25f, 0.25f}},
    };
    // Unlike a sprite's flip, a tile's leaves the corners in place and changes the texture
    // coordinates, so the positions are the same in each case. For the clockwise quarter turn the
    // lower-left corner shows the picture's lower right (0.5, 0.25) and the upper-left corner its
    // lower left (0.25, 0.25).
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(map.SetTile(0, 0, c.tile));
        Build();
        std::vector<DrawVertex> quad = VerticesOf(1);
        ASSERT_EQ(quad.size(), 4u);
        ExpectNear(quad[0].position, {640, 360});  // the map's object sits at its bottom-left corner
        ExpectNear(quad[2].position, {712, 288});
        ExpectNear(quad[0].uv, c.bottomLeft);
        ExpectNear(quad[1].uv, c.topLeft);
    }
}

TEST_F(TileDrawTest, OnlyTheCellsUnderTheViewAreDrawn) {
    MakeCamera("Main Camera");
    TileMap& map = MakeMap(1000, 1000);
    for (int& cell : map.cells) cell = 1;
    // Puts the middle of the map under the camera, so that there are cells far beyond the view on
    // all sides.
    map.GetTransform().SetPosition(Vector3(-500, -500, 0));
    map.color = {1, 1, 1, 0.5f};
    Build();
    // The view is about 18 x 10 cells (180); the box around its circle, 22 x 22, not a million.
    EXPECT_GE(builder.Stats().tiles, 180);
    // The view's half diagonal is the root of 8.9² + 5², about 10.2 units. A box around that
    // circle is 20.4 wide and can touch up to 22 cells each way, depending on where the cell
    // borders fall.
    EXPECT_LE(builder.Stats().tiles, 22 * 22);
    EXPECT_EQ(VerticesOf(1).front().color.a, 128);
}

class CanvasDrawTest : public DrawListTest {
protected:
    // Runs after the base constructor has set the screen size, which MakeCanvas reads to scale the
    // canvas. The world owns the canvas; the pointer only refers to it.
    CanvasDrawTest() { canvas = &MakeCanvas(); }
    Image& MakeImage(const std::string& name, RectArea area, Color color) {
        Image& image = Place(*canvas, name, area).GetObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawTest, ImagesFillTheirRectangleOverTheWorld) {
    MakeCamera("Main Camera");
    MakeSprite("world", "world");
    Image& plain = MakeImage("Plain", {100, 200, 80, 40}, {1, 0, 0, 1});
    Build();
    EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"world", "-"}));
    std::vector<DrawVertex> quad = VerticesOf(0);
    ASSERT_EQ(quad.size(), 4u);
    ExpectNear(quad[0].position, {100, 520});  // lower-left at y 200 up is 520 down
    ExpectNear(quad[2].position, {180, 480});
    EXPECT_EQ(quad[0].color, (DrawColor{255, 0, 0, 255}));

    plain.sprite = Picture("sprites/bar.png", {0.5f, 0.5f}, {0, 0, 32, 16});
    plain.fillMode = FillMode::Horizontal;
    plain.fillFrom = 1;
    // From the right edge, a quarter of 80 pixels leaves x 160 to 180. The picture takes 32 of 64
    // texture pixels, u 0 to 0.5, so its right quarter begins at 0.375. It is texture 2 because
    // "world" was asked for first.
    plain.SetFillFraction(0.25f);
    Build();
    quad = VerticesOf(2);
    ASSERT_EQ(quad.size(), 4u);
    ExpectNear(quad[0].position, {160, 520});  // the right quarter
    ExpectNear(quad[0].uv, {0.375f, 0.25f});   // and the right quarter of the picture
    ExpectNear(quad[2].uv, {0.5f, 0});
}

// There is no camera and no other widget, so all triangles in the list belong to the dial and can
// simply be summed. VerticesOf would not do here, as it expects six indices per quad and a radial
// fill is cut into other shapes.
TEST_F(CanvasDrawTest, RadialFillsCoverTheirFractionFromTheirEdge) {
    Image& image = MakeImage("Dial", {200, 100, 120, 60}, {1, 1, 1, 1});
    image.fillMode = FillMode::Radial;
    const Vector2 centre{260, 720 - 130};
    for (int from = 0; from < 4; ++from) {
        for (bool clockwise : {true, false}) {
            // Angles sweep the rectangle as a stretched square: whole eighths cover whole eighths.
            for (float fraction : {0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f}) {
                SCOPED_TRACE("from " + std::to_string(from) + (clockwise ? " cw " : " ccw ") + std::to_string(fraction));
                image.fillFrom = from;
                image.clockwise = clockwise;
                image.SetFillFraction(fraction);
                Build();
                float area = 0;
                Vector2 weighted{0, 0};
                for (int i = 0; i < static_cast<int>(list.Indices().size()); i += 3) {
                    Vector2 a = list.Vertices()[list.Indices()[i]].position, b = list.Vertices()[list.Indices()[i + 1]].position,
                            c = list.Vertices()[list.Indices()[i + 2]].position;
                    float t = TriangleArea(a, b, c);
                    area += t;
                    // Weights each triangle's centroid by its area; divided by the total area this
                    // gives the centroid of the whole filled shape.
                    weighted += (a + b + c) / 3.0f * t;
                }
                EXPECT_NEAR(area, fraction * 120 * 60, 0.5f);
                if (fraction == 0.25f) {
                    // A quarter from the bottom clockwise is the lower-left quarter (y down in pixels).
                    const Vector2 starts[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
                    Vector2 start = starts[from];
                    Vector2 side = clockwise ? Vector2(-start.y, start.x) : Vector2(start.y, -start.x);
                    Vector2 expected = (start + side) * 0.5f;  // the quarter's middle, as a direction
                    Vector2 seen = weighted / area - centre;
                    // Only the sign is compared, because the rectangle is twice as wide as high
                    // and the centroid is not on the 45 degree line. From the bottom clockwise it
                    // is (-30, 15) from the centre, and with the expected (-0.5, 0.5) that gives
                    // 22.5.
                    EXPECT_GT(seen.x * expected.x + seen.y * expected.y, 0) << seen.x << "," << seen.y;
                }
            }
        }
    }
    image.SetFillFraction(0);
    Build();
    // An empty fill emits no triangles at all, not even ones without area.
    EXPECT_EQ(list.TriangleCount(), 0);
}

TEST_F(CanvasDrawTest, TextsDrawEveryGlyphQuadAsLaidOutOrEditedWithTheUnderlayFirst) {
    TextLabel& text = Place(*canvas, "Text", {100, 100, 400, 50}).GetObject().AddComponent<TextLabel>();
    text.SetText("Ab\xE2\x82\xAC");  // "Ab€"
    text.SetColor({1, 1, 0, 1});
    // The character reported missing is still drawn, as the font's box: it counts among the 3
    // glyphs and also as the one missing.
    backend.missing = {U'\u20AC'};
    Build();
    EXPECT_EQ(builder.Stats().glyphs, 3);
    EXPECT_EQ(builder.Stats().missingGlyphs, 1);
    EXPECT_EQ(backend.lastGlyphPixelSize, 16);
    std::vector<DrawVertex> glyphs = VerticesOf(NoteBackend::kGlyphTexture);
    ASSERT_EQ(glyphs.size(), 12u);
    // "A" fills the first 8 x 16 cell below the rectangle's top edge (y 150 up: 570 down).
    ExpectNear(glyphs[0].position, {100, 586});
    ExpectNear(glyphs[2].position, {108, 570});
    ExpectNear(glyphs[0].uv, {0, 0.5f});  // the glyph's cell in the atlas, v down
    EXPECT_EQ(glyphs[0].color, (DrawColor{255, 255, 0, 255}));

    // Vertices moved by code are what is drawn.
    GlyphQuad lifted = text.GetGlyphVertices(1);
    for (TextVertex& v : lifted) v.position.y += 10;
    text.SetGlyphVertices(1, lifted);
    Build();
    glyphs = VerticesOf(NoteBackend::kGlyphTexture);
    ExpectNear(glyphs[4].position, {108, 576});

    auto material = std::make_shared<TextMaterial>();
    material->SetColor(TextMaterial::kUnderlayColor, {0, 0, 0, 0.5f});
    material->SetFloat(TextMaterial::kUnderlayOffsetX, 2);
    material->SetFloat(TextMaterial::kUnderlayOffsetY, -2);
    text.SetSharedMaterial(material);
    Build();
    glyphs = VerticesOf(NoteBackend::kGlyphTexture);
    // Each glyph now has two quads. The shadows of all three fill vertices 0 to 11 and the glyphs
    // themselves start at 12, so no shadow covers a neighbouring letter.
    ASSERT_EQ(glyphs.size(), 24u);
    ExpectNear(glyphs[0].position, {102, 588});  // the shadow, 2 right and 2 down, first
    EXPECT_EQ(glyphs[0].color, (DrawColor{0, 0, 0, 128}));
    ExpectNear(glyphs[12].position, {100, 586});
    EXPECT_EQ(glyphs[12].color, (DrawColor{255, 255, 0, 255}));
    EXPECT_EQ(builder.Stats().glyphs, 3);  // the shadow is not counted twice
}

TEST_F(CanvasDrawTest, GlyphsAreDrawnAtTheirSizeOnScreen) {
    TextLabel& text = Place(*canvas, "Text", {0, 0, 400, 50}).GetObject().AddComponent<TextLabel>();
    text.SetText("x");
    text.SetFontSize(24);
    // The canvas is designed for 1280 x 720, so this screen doubles its scale and size 24 needs
    // glyphs of 48 pixels. The picture gets the same size, which keeps the stretch from screen to
    // picture at 1.
    ui.SetScreenSize({2560, 1440});
    backend.size = {2560, 1440};
    Build();
    EXPECT_EQ(backend.lastGlyphPixelSize, 48);
    // A picture of another size than the screen the widgets laid out for is scaled to fit.
    backend.size = {1280, 720};
    Build();
    EXPECT_EQ(backend.lastGlyphPixelSize, 24);
}

}  // namespace
}  // namespace ember::test
