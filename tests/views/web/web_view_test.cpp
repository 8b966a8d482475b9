/*
 * Feeds made-up pages to the web view and checks layout, link resolution, loading of style sheets
 * and pictures, and the limits that keep a bad page from stopping the game. Each test calls open,
 * which serves the given HTML as page.html and waits for it to settle, then looks for words on the
 * screen or taps them. Links are noted in a list and refused, so the page stays in place.
 */
#include "support/sight.h"
#include "views/web/web_fixture.h"

namespace pebpeb::test {
namespace {

using namespace testing;

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

/// A web view on a page of the test's, whose links are noted and refused.
class WebViewTest : public Test {
protected:
    void open(const std::string& html) {
        // Takes the previous page away first, so that a search cannot find its words. The noted
        // links are kept, and a test that opens several pages sees them all.
        view.remove();
        phone.network.spoil("page.html", Fate::page(html));
        const auto note = [this](const UrlRequest& request) { return asked.push_back(request.url), false; };
        view = phone.game().platform.web.openView(screen, "http://site.test/a/page.html", note, {"failed", "OK", "x:"});
        phone.settle();
    }

    Phone phone;
    Node view;
    std::vector<std::string> asked;
};

TEST_F(WebViewTest, WrapsScrollsAndFindsLinksWhereTheyAreShown) {
    const std::string line = "あいうえおかきくけこさしすせそたちつ";
    open("<p>" + line + "て。</p>" + repeated("<p>text", 30) + "<p>see <a href='../b c?d=1&amp;e'>the <b>end</b></a>");
    // The first line ends before て, which moves down together with the full stop, so that 。 does
    // not start a line alone.
    EXPECT_EQ(phone.findWebText("あ").text(), line);
    EXPECT_FALSE(phone.findWebText("end"));

    for (int pull = 0; pull < 3; ++pull) phone.drag({160, 450}, {160, 50});
    EXPECT_FALSE(phone.findWebText("あ"));
    follow(phone, "see");
    follow(phone, "end");
    // The ".." drops the directory a, the space becomes %20 and the entity turns back into a plain
    // "&".
    EXPECT_THAT(asked, ElementsAre("http://site.test/b%20c?d=1&e"));
}

TEST_F(WebViewTest, FetchesStyleSheetsAndPicturesButOnlyFromTheWeb) {
    const std::string square = "P6 2 2 255\n" + repeated("\xf0\x40\x40", 4);
    // The sheet imports itself, which must not keep the loading going for ever.
    phone.network.spoil("/css/look.css", Fate::answered("@import 'look.css'; .gone { display: none } "
                                                        "ul { background: url(../square) repeat-x }"));
    phone.network.spoil("/square", Fate::answered(square));
    phone.network.spoil("/broken", Fate::answered("\x89PNG\r\n\x1a\nbroken"));
    open("<link rel=stylesheet href=/css/look.css><body style=margin:0><a href=hit><img src=/square width=100></a>"
         "<img src=/broken><img src='file:///etc/passwd'><p class=gone>hidden<h1>Head</h1>"
         "<ul><li>one<li><s>two</s></ul><ol><li>three</ol><table border=1><tr><th>a<td>b</table><hr>");
    phone.screenshot("web_sampler");

    EXPECT_FALSE(phone.findWebText("hidden"));
    EXPECT_THAT(urls(phone, "passwd"), IsEmpty());
    // The picture is 2 by 2, and only its width is set, to 100. The point lies inside the link
    // only if the height grows along with it.
    phone.tapAt({90, 90});
    EXPECT_THAT(asked, ElementsAre("http://site.test/a/hit"));
}

TEST_F(WebViewTest, PaintsNoMoreThanAFrameCanDraw) {
    open("<a href=x>go</a>" + repeated("<div style='position:absolute; top:0; font-size:160px'>WWWWWWWW</div>", 500));
    EXPECT_TRUE(phone.findWebText("go"));
    EXPECT_THAT(visibleNodes(view, [](Node node) { return node.text().starts_with('W'); }),
                SizeIs(AllOf(Gt(0), Lt(20))));
}

TEST_F(WebViewTest, GivesUpOnPagesThatWouldCrashOrHangIt) {
    const std::string link = "<a href=x>go</a>";
    // In turn: one word of a mebibyte, 100,000 nested elements, 40 tables inside one another and a
    // cell spanning two billion columns. The page as a whole must fail, even though its link comes
    // first.
    const std::string hostile[] = {
        link + std::string(1 << 20, 'x'),
        link + repeated("<b>", 100'000),
        link + repeated("<table><tr><td>x", 40),
        link + "<table><tr><td colspan=2000000000>x",
    };
    for (const std::string& html : hostile) {
        open(html);
        EXPECT_TRUE(phone.findWebText("failed")) << html.substr(0, 60);
    }
    // The header alone promises 40000 × 40000 pixels, or 4.8 billion bytes at three each. Only the
    // picture is given up, not the page.
    phone.network.spoil("/vast", Fate::answered("P6 40000 40000 255\n"));
    open(link + "<img src=/vast>");
    EXPECT_TRUE(phone.findWebText("go"));
    open(link + "\xff\xc0<p style='font-size:9999999px; margin:-1e30px; border:{'><td></svg></p");
    EXPECT_TRUE(phone.findWebText("go") || phone.findWebText("failed"));
}

} // namespace
} // namespace pebpeb::test
