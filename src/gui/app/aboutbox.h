#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;

namespace varrow {

// The About box: the program's name and version, who wrote it, and a link to the web site that the
// system opens in the user's browser.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The address the link shows and opens; the program's web site unless set otherwise.
    QUrl webSite() const { return m_webSite; }
    void setWebSite(const QUrl& address);

private:
    QUrl m_webSite;
    QLabel* m_link = nullptr;
};

}  // namespace varrow
