// The about box: its texts, the OK button and the link that opens the web site.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "core/export/htmlexport.h"
#include "gui/app/aboutbox.h"

namespace varrow {
namespace {

// Stands in for the browser: the system hands it every https address it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

QLabel* label(AboutBox& box, const char* name) {
    auto* found = box.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(AboutBox, ShowsNameVersionAuthorAndWebSiteAndClosesWithOk) {
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(label(box, "lblVersion")->text(), QStringLiteral("Varrow v. 3.22"));
    EXPECT_FALSE(label(box, "lblAuthor")->text().trimmed().isEmpty());
    EXPECT_EQ(box.webSite(), QUrl(VarrowWebSite));
    QLabel* link = label(box, "lblWebSite");
    EXPECT_TRUE(link->text().contains(QStringLiteral(">%1</a>").arg(QUrl(VarrowWebSite).toDisplayString())));

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    QTimer::singleShot(0, &box, [&] { QTest::mouseClick(ok, Qt::LeftButton); });
    QTimer::singleShot(10000, &box, [&] { box.done(-1); });
    EXPECT_EQ(box.exec(), QDialog::Accepted);

    // Escape closes it as well.
    QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
}

TEST(AboutBox, TheLinkOpensTheConfiguredAddressByClickOrKeyboard) {
    UrlCatcher browser;
    AboutBox box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QLabel* link = label(box, "lblWebSite");
    EXPECT_TRUE(link->openExternalLinks());

    // From the keyboard: Tab reaches the label, Tab again its link, and Enter opens it.
    for (int i = 0; i < 4 && !link->hasFocus(); ++i) QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl(VarrowWebSite));

    const QUrl elsewhere(QStringLiteral("https://example.org/varrow/"));
    box.setWebSite(elsewhere);
    EXPECT_TRUE(link->text().contains(elsewhere.toDisplayString()));
    QTest::mouseClick(link, Qt::RightButton);  // not a click on the link
    EXPECT_EQ(browser.opened.size(), 1);
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[1], elsewhere);
    EXPECT_TRUE(box.isVisible());  // opening the link leaves the box open
}

}  // namespace
}  // namespace varrow

#include "aboutboxtest.moc"
