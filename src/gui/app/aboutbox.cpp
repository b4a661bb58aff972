/*
 * Builds the About dialog in its constructor, with the link label filled by setWebSite. That call
 * comes after m_link is made, since it writes to the label, and before the sizing, since the fixed
 * size has to allow for the link's text. A later call changes the address, label and tool tip
 * together but leaves the size as it is.
 */
#include "gui/app/aboutbox.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/version.h"
#include "core/export/htmlexport.h"

// The icons live in this library's resources; a static library needs them registered by hand.
static void initIconResources() {
    // The macro declares a function that has to be found in the global namespace, so this helper
    // stays outside varrow.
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
    setWindowTitle(tr("About"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/about.svg")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        centredLabel(tr("Varrow v. %1").arg(QLatin1String(VersionText)), QStringLiteral("lblVersion")));
    layout->addWidget(centredLabel(tr("Written by Quillmoor"), QStringLiteral("lblAuthor")));

    // Qt opens the link with the user's default handler, on a click or on Enter once Tab reached it.
    m_link = new QLabel;
    m_link->setObjectName(QStringLiteral("lblWebSite"));
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_link->setOpenExternalLinks(true);
    layout->addWidget(m_link);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(true);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    setWebSite(QUrl(VarrowWebSite));
    // Each side takes the larger value: a hint of 150 by 120 gives 193 by 120.
    setFixedSize(sizeHint().expandedTo(QSize(193, 95)));
}

void AboutBox::setWebSite(const QUrl& address) {
    m_webSite = address;
    const QString shown = address.toDisplayString().toHtmlEscaped();
    // Both values go in with one arg call: put in one after the other, an escape such as %2F in
    // the encoded address would be taken for the marker %2 and replaced by the shown text.
    m_link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(QString::fromUtf8(address.toEncoded()).toHtmlEscaped(), shown));
    m_link->setToolTip(address.toDisplayString());
}

}  // namespace varrow
