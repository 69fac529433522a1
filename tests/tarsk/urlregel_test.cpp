/*
 * Checks tarsk::urlZusammensetzen, which joins scheme, server, port and path under a weltweit
 * flag, against worked cases.
 */
#include "support/qtgtest.h"

#include "gemeinsam/urlregel.h"

TEST(UrlRegel, JoinsSchemeServerPortAndPath) {
    const struct {
        QString typ, server, port, pfad;
        // Selects the rules under which news: and mailto: take the path without a slash.
        bool weltweit;
        QString url;
    } cases[] = {
        {"", "", "", "", false, ""},
        {"ftp://", "host1", "21", "pub/a.txt", false, "ftp://host1:21/pub/a.txt"},
        {"ftp://", "host1", "", "pub/a.txt", false, "ftp://host1/pub/a.txt"},
        {"file://", "", "", "c.html", false, "file:///c.html"},
        {"gopher+x:", "h", "", "", false, "gopher+x:h"},
        {"news:", "", "", "de.test", true, "news:de.test"},
        {"mailto:", "", "", "a@b.de", true, "mailto:a@b.de"},
        {"news:", "", "", "de.test", false, "news:/de.test"},
        {"ftp://", "", "", "de.test", true, "ftp:///de.test"},
        {"news:", "", "119", "de.test", true, "news::119de.test"},
    };
    // The port joins with no slash after it, so news: + :119 + de.test gives news::119de.test.
    for (const auto &c : cases)
        EXPECT_EQ(tarsk::urlZusammensetzen(c.typ, c.server, c.port, c.pfad, c.weltweit), c.url);
}
