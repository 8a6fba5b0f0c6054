/*
 * Turns raw printer text into a styled document and shows it in a window of its own. Open_Report
 * searches the shared list from Viewers for a window with the same absolute path, or makes one;
 * Load then reads the file, renders it and sets the title and page count. A viewer enters itself
 * in that list on construction and leaves it on destruction. A viewer with a parent also filters
 * the parent's events, so that when the parent hides, Release_From cuts the tie and the viewer
 * lives on.
 */
#include "platform/ui/Report_Viewer.h"

#include "platform/shell/Report_Text.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace orv::shell {

namespace {

// The pointers are guarded and turn null when a viewer dies, so loops over the list test each
// entry before using it.
QList<QPointer<Report_Viewer>>& Viewers() {
    static QList<QPointer<Report_Viewer>> list;
    return list;
}

// ESC commands that carry one parameter character after the command letter.
bool TakesParameter(QChar command) {
    // A command listed here swallows the next character: in ESC - 1 the "1" is the parameter.
    // Without its entry the "1" would appear as report text.
    switch (command.toLatin1()) {
    case '-': case 'W': case 'x': case 'l': case 'Q': case 'C': case '3': case 'A': case 'J':
    case 'S': case 'k': case 'a': case 'w': case 'q': case 'r': case '!': case 'U':
        return true;
    default:
        return false;
    }
}

// The parameter may come as the digit "1" or as the byte 1; anything else, a missing one included,
// means off.
bool IsOn(QChar parameter) { return parameter == QLatin1Char('1') || parameter.unicode() == 1; }

// The printer's condensed pitch against its normal one (characters an inch).
constexpr qreal kNormalPitch = 10.0;
constexpr qreal kCondensedPitch = 17.0;

// The font of a condensed run: each character takes 10/17 of a column, as
// on paper, so what follows the run stands where the printer puts it. A
// narrower face of the font keeps its height; where the font has none, a
// smaller size stands in. Letter spacing then makes the advance exact.
QFont Condensed_Font(const QFont& font) {
    const qreal column = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    // With a column 10 units wide the target is 10 * 10 / 17, about 5.88.
    const qreal target = column * kNormalPitch / kCondensedPitch;
    QFont f = font;
    // The stretch is a whole percentage, here 59.
    f.setStretch(qRound(100 * kNormalPitch / kCondensedPitch));
    // For a target of 5.88 the limit is about 6.47. A font without a narrow face still measures
    // near 10 and takes the smaller size instead.
    if (QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')) > target * 1.1) {
        f = font;
        // A font is sized in points or in pixels, and the unit not in use reads as -1, hence the
        // test.
        if (font.pointSizeF() > 0) f.setPointSizeF(font.pointSizeF() * kNormalPitch / kCondensedPitch);
        else f.setPixelSize(std::max(1, qRound(font.pixelSize() * kNormalPitch / kCondensedPitch)));
    }
    const qreal advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
    // Percentage spacing scales the advance: if the face measures 6 against a target of 5.88, 98
    // percent closes the gap.
    if (advance > 0) f.setLetterSpacing(QFont::PercentageSpacing, 100.0 * target / advance);
    return f;
}

} // namespace

// Walks the text once, gathering characters of one style in run and writing them out whenever a
// code or a line end interrupts. The style flags hold across lines and pages until a code changes
// them.
int Render_Report_Text(const QString& raw, QTextDocument& doc, const QFont& font) {
    doc.clear();
    doc.setDefaultFont(font);
    QTextCursor cursor(&doc);
    QTextCharFormat fmt;
    fmt.setFont(font);
    cursor.setCharFormat(fmt);
    const QFont condensedFont = Condensed_Font(font);
    bool bold = false, underline = false, italic = false, condensed = false;
    bool pageBreakPending = false;
    bool lineStarted = false;  // the current block has text or codes of its own
    int pages = 1;
    QString run;

    // Must run before a style flag changes, or text already gathered would take on the new style.
    auto flush = [&] {
        if (run.isEmpty()) return;
        QTextCharFormat f = fmt;
        // setFont replaces all the font properties, so weight, underline and italic have to be set
        // after it.
        if (condensed) f.setFont(condensedFont);
        f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(underline);
        f.setFontItalic(italic);
        cursor.insertText(run, f);
        run.clear();
    };
    auto startPage = [&] {
        // A ruled empty block closes the page on screen; the next block
        // begins a new printed page.
        QTextBlockFormat ruler;
        ruler.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                          QTextLength(QTextLength::PercentageLength, 100));
        // An empty block has length 1, its separator alone. After a line end the current block is
        // empty and becomes the ruled one; otherwise a new block is added so that the ruler does
        // not fall on a line of text.
        if (lineStarted || cursor.block().length() > 1) cursor.insertBlock();
        cursor.setBlockFormat(ruler);
        QTextBlockFormat next;
        next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(next);
        ++pages;
        lineStarted = false;
    };

    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar ch = raw[i];
        const ushort u = ch.unicode();
        // The new block gets a default format on purpose: insertBlock without one copies the
        // current format, and after a page break every further line would start a page too.
        if (u == '\n') {
            flush();
            // A pending page starts with the next visible text, so a form
            // feed that ends the file adds no empty page.
            cursor.insertBlock(QTextBlockFormat());
            lineStarted = false;
            continue;
        }
        if (u == 0x0C) {
            flush();
            // This is a flag and not a count, so form feeds with no text between them make a
            // single break.
            pageBreakPending = true;
            continue;
        }
        if (u == 0x1B) {
            flush();
            // An ESC as the last character has no command and is dropped.
            if (i + 1 >= raw.size()) break;
            const QChar cmd = raw[++i];
            QChar param;
            // If the text ends before the parameter, param stays the null character, which IsOn
            // reads as off.
            if (TakesParameter(cmd) && i + 1 < raw.size()) param = raw[++i];
            switch (cmd.toLatin1()) {
            case 'E': case 'G': bold = true; break;
            case 'F': case 'H': bold = false; break;
            case '-': underline = IsOn(param); break;
            case '4': italic = true; break;
            case '5': italic = false; break;
            // The reset clears the styles only; a pending page break stays pending.
            case '@': bold = underline = italic = condensed = false; break;
            default: break;  // pitch, spacing and the rest: nothing on screen
            }
            continue;
        }
        // Tabs pass through as text. The other control characters end the run, and only 0x0F and
        // 0x12 have an effect here, switching condensed print on and off.
        if (u < 0x20 && u != '\t') {
            flush();
            if (u == 0x0F) condensed = true;
            else if (u == 0x12) condensed = false;
            continue;  // wide print and other single codes: nothing on screen
        }
        // Blanks and tabs count as text here, so even a line of blanks after a form feed opens the
        // new page.
        if (pageBreakPending) {
            startPage();
            pageBreakPending = false;
        }
        run += ch;
        lineStarted = true;
    }
    flush();
    // A form feed at the very end only ejects the last page.
    return pages;
}

QString Read_Report_File(const QString& path) {
    QFile f(Report_Path(path));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot open the report file %1: %2").arg(f.fileName(), f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    // Stateless makes a sequence cut off at the end of the file count as an error, instead of
    // being held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Latin-1 gives every byte a character, so this second reading cannot fail.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    text.remove(QLatin1Char('\r'));
    return text;
}

Report_Viewer* Report_Viewer::Open_Report(const QString& path) {
    // Load stores path_ as an absolute path as well, which is what lets the comparison below find
    // an open viewer.
    const QString full = QFileInfo(Report_Path(path)).absoluteFilePath();
    for (const auto& v : Viewers()) {
        if (v && v->path_ == full) {
            v->Load(full);
            v->showMaximized();
            v->raise();
            v->activateWindow();
            return v;
        }
    }
    // Over a modal window the viewer must be that window's child to be usable.
    QWidget* host = QApplication::activeModalWidget();
    auto* viewer = new Report_Viewer(host);
    try {
        viewer->Load(full);
    } catch (...) {
        // The constructor has already listed the viewer, and the destructor takes it out again, so
        // a failed load leaves no entry behind.
        delete viewer;
        throw;
    }
    viewer->showMaximized();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

QList<Report_Viewer*> Report_Viewer::Open_Viewers() {
    QList<Report_Viewer*> out;
    for (const auto& v : Viewers())
        if (v) out << v.data();
    return out;
}

void Report_Viewer::Release_From(QWidget* host) {
    if (!host) return;
    // findChildren returns a list of its own, so changing parents inside the loop does not disturb
    // it.
    for (Report_Viewer* v : host->findChildren<Report_Viewer*>(Qt::FindDirectChildrenOnly)) {
        // setParent hides the widget, so its visibility has to be read before.
        const bool shown = v->isVisible();
        host->removeEventFilter(v);
        v->setParent(nullptr, Qt::Window);
        if (shown) v->showMaximized();
    }
}

// The Window flag gives the viewer its own frame even when it has a parent; the parent still owns
// it and would delete it.
Report_Viewer::Report_Viewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Report_Viewer"));
    // Closing the window destroys the object, so a pointer kept from Open_Report or Open_Viewers
    // is dead after that.
    setAttribute(Qt::WA_DeleteOnClose);
    Viewers() << QPointer<Report_Viewer>(this);
    // Lets eventFilter see the parent hide; Release_From removes the filter again.
    if (parent) parent->installEventFilter(this);

    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("Txt_Report"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QTextEdit::NoWrap);
    text_->setUndoRedoEnabled(false);

    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("Txt_Find"));
    find_->setPlaceholderText(QStringLiteral("Find"));
    auto* findButton = new QPushButton(QStringLiteral("Find Next"), this);
    findButton->setObjectName(QStringLiteral("Cmd_Find"));
    auto* printButton = new QPushButton(QStringLiteral("Print"), this);
    printButton->setObjectName(QStringLiteral("Cmd_Print"));
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("Cmd_Close"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Lbl_Status"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(find_, 1);
    bar->addWidget(findButton);
    bar->addWidget(status_, 1);
    bar->addWidget(printButton);
    bar->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(text_, 1);

    connect(findButton, &QPushButton::clicked, this, &Report_Viewer::Find_Clicked);
    connect(find_, &QLineEdit::returnPressed, this, &Report_Viewer::Find_Clicked);
    connect(printButton, &QPushButton::clicked, this, &Report_Viewer::Print_Clicked);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        find_->setFocus();
        find_->selectAll();
    });
    auto* nextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(nextKey, &QShortcut::activated, this, &Report_Viewer::Find_Clicked);
    resize(900, 650);
}

Report_Viewer::~Report_Viewer() {
    // The guarded pointers are cleared only later, in the base class destructor, so this entry
    // still compares equal to the viewer. The second call sweeps out entries that are already
    // null.
    Viewers().removeAll(QPointer<Report_Viewer>(this));
    Viewers().removeAll(QPointer<Report_Viewer>());
}

void Report_Viewer::Load(const QString& path) {
    const QString full = QFileInfo(Report_Path(path)).absoluteFilePath();
    // Reading comes before any member changes: if it throws, an open viewer keeps its old text,
    // path and page count.
    const QString raw = Read_Report_File(full);
    path_ = full;
    pages_ = Render_Report_Text(raw, *text_->document(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Puts the first search at the top of the report.
    text_->moveCursor(QTextCursor::Start);
    setWindowTitle(QStringLiteral("Report - %1").arg(QFileInfo(full).fileName()));
    status_->setText(pages_ == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages_));
}

QString Report_Viewer::Plain_Text() const { return text_->document()->toPlainText(); }

QTextDocument* Report_Viewer::Document() const { return text_->document(); }

bool Report_Viewer::Find_Next(const QString& text) {
    if (text.isEmpty()) return false;
    // The search runs on from the current selection, so repeated calls step from match to match.
    if (text_->find(text)) return true;
    // If the second pass from the top fails too, the reader's place and selection are put back.
    const QTextCursor keep = text_->textCursor();
    text_->moveCursor(QTextCursor::Start);
    if (text_->find(text)) return true;
    text_->setTextCursor(keep);
    return false;
}

void Report_Viewer::Print_To(QPrinter& printer) { text_->document()->print(&printer); }

bool Report_Viewer::eventFilter(QObject* watched, QEvent* event) {
    // The modal window this viewer was opened over is closing: stay open.
    if (watched == parent() && event->type() == QEvent::Hide) Release_From(parentWidget());
    // The event is only observed; the parent still goes on to handle its own hiding.
    return QWidget::eventFilter(watched, event);
}

void Report_Viewer::Find_Clicked() {
    const bool found = Find_Next(find_->text());
    // The label is shared with the page count, so the first search replaces that count. An empty
    // search text clears the label and does not report a miss.
    status_->setText(found || find_->text().isEmpty() ? QString() : QStringLiteral("Not found"));
}

void Report_Viewer::Print_Clicked() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("Print_Dialog"));
    if (orv::ui::Exec_Modal(dialog) != QDialog::Accepted) return;
    // An exception must not leave a slot and pass through Qt's event loop, so it ends here as a
    // message.
    try {
        Print_To(printer);
    } catch (const std::exception& e) {
        orv::ui::MsgBox(QStringLiteral("Error : ") + QString::fromStdString(e.what()));
    }
}

} // namespace orv::shell
