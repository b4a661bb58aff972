#include "gui/app/aboutbox.h"

#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/version.h"
#include "core/export/htmlexport.h"
#include "gui/widgets/appicon.h"

// The icons live in this library's resources; a static library needs them registered by hand.
static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace varrow {

namespace {

QLabel* centredLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    initIconResources();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(appIcon(QStringLiteral("about")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(centredLabel(QStringLiteral("Varrow v. %1").arg(QLatin1String(VersionText)),
                                   QStringLiteral("lblVersion")));
    layout->addWidget(centredLabel(QStringLiteral("Written by Quillmoor"), QStringLiteral("lblAuthor")));

    // The whole label is the link: a click anywhere on it, or Enter or Space while it has focus, opens it.
    m_link = centredLabel(QString(), QStringLiteral("lblWebSite"));
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setFocusPolicy(Qt::TabFocus);
    QFont font = m_link->font();
    font.setUnderline(true);
    m_link->setFont(font);
    m_link->setForegroundRole(QPalette::Link);
    m_link->installEventFilter(this);
    layout->addWidget(m_link);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    setWebSite(QUrl(VarrowWebSite));
    setFixedSize(sizeHint().expandedTo(QSize(193, 95)));
}

void AboutBox::setWebSite(const QUrl& address) {
    m_webSite = address;
    m_link->setText(address.toDisplayString());
    m_link->setToolTip(address.toDisplayString());
}

void AboutBox::openWebSite() {
    if (m_webSite.isValid()) QDesktopServices::openUrl(m_webSite);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_link) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && m_link->rect().contains(mouse->position().toPoint())) {
                openWebSite();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                openWebSite();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace varrow
