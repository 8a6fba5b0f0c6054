// Pictures of every registered form, each page of a tabbed form and each
// page a load reveals on its own, for a person to look at, with a list of
// what looks wrong on each: captions and column headings cut off, text cut
// inside its box, picture buttons without their picture, controls on top of
// each other or past their frame's edge, grids showing fewer than two rows,
// a column shown only once the window is maximised, windows that do not fit
// the MDI area of a 1366x768 screen, and a pick list or calendar past the
// screen's edge or away from the box it opens from. Runs only when
// ORVELLE_FORM_SHOTS names a folder, and fails when the list holds anything.
// The suite runs it under a virtual display (the ctest form-gallery), as a
// person sees it with the fonts and style of a desktop; by hand, from the
// build folder's parent:
//
//     ORVELLE_FORM_SHOTS=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1366x768x24' build/tests/orvelle_tests --gtest_filter='FormShots.*'
#include "app/Form_Registry.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/VSFlexGrid.h"
#include "books/Ledger_Books.h"
#include "support/Harness_Write.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <functional>

namespace {

using namespace orv::ui;

bool Shown(const QWidget* w, const QWidget* top) { return w->isVisibleTo(top) && w->width() > 0; }

// A control the user sees and reads as one thing (its inner parts are not
// looked at on their own).
bool Is_Control(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QGroupBox*>(w);
}

bool Inside_Compound(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
        // A scroll area that holds part of a form is no compound: its
        // controls are looked at as the form's own.
        if ((qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QScrollArea*>(p)) ||
            qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (p->metaObject()->className() == QByteArray("orv::ui::DTPicker")) return true;
    }
    return false;
}

QString Name_Of(const QWidget* w) {
    const QString n = w->objectName();
    return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
}

// The MDI area of the main window maximised on a 1366x768 screen (a panel,
// the window's title and status bars taken off).
constexpr int kMdiWidth = 1366, kMdiHeight = 680;
// A child window's title bar and lower edge.
constexpr int kChildDecoration = 30;

int Widest_Line(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r?\\n"))))
        widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
    return widest;
}

// The width of the form's window in the area, its frame included.
int Frame_Width(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p) || p->isWindow()) return p->width();
    return w->width();
}

// A grid's column headings that their columns cut, and a grid with no room
// for two rows under its headings.
void Look_At_Grid(VSFlexGrid* g, QStringList& out) {
    const QFontMetrics fm = g->fontMetrics();
    for (int r = 0; r < g->FixedRows(); ++r) {
        if (g->RowHidden(r)) continue;
        for (int c = 0; c < g->Cols(); ++c) {
            if (g->ColHidden(c)) continue;
            const QString text = g->TextMatrix(r, c);
            if (text.trimmed().isEmpty()) continue;
            if (c > 0 && g->TextMatrix(r, c - 1) == text) continue;  // measured from the run's first column
            // A heading spread over the next columns (merged) has their room too.
            int room = g->Cell_Rect(r, c).width();
            for (int n = c + 1; n < g->Cols() && g->TextMatrix(r, n) == text; ++n) room += g->Cell_Rect(r, n).width();
            const int need = Widest_Line(fm, text) + 6;
            if (room > 0 && need > room)
                out << QStringLiteral("heading cut: %1 column %2 \"%3\" %4 < %5")
                           .arg(Name_Of(g)).arg(c).arg(text.simplified()).arg(room).arg(need);
        }
    }
    // A column out of the grid's view for want of its window's width: the
    // window, narrower than the area, would show it if it took the area's
    // width, and there every column of the grid would show at least at its
    // heading's width (a grid of more columns than the area holds scrolls,
    // as it must). The user would see the column only once he maximised.
    const int viewRight = g->viewport()->geometry().right();
    const int spare = kMdiWidth - Frame_Width(g);
    int headings = 0;
    for (int c = 0; c < g->Cols(); ++c)
        if (!g->ColHidden(c)) headings += fm.horizontalAdvance(g->TextMatrix(0, c).trimmed()) + 10;
    for (int c = 0; c < g->Cols() && spare > 0 && headings <= g->viewport()->width() + spare; ++c) {
        if (g->ColHidden(c)) continue;
        const QRect cell = g->Cell_Rect(0, c);
        if (!cell.isValid() || cell.right() <= viewRight + 1) continue;
        if (cell.right() <= viewRight + spare)
            out << QStringLiteral("column outside the grid's view at the window's size: %1 column %2 \"%3\" ends at %4 > %5")
                       .arg(Name_Of(g)).arg(c).arg(g->TextMatrix(0, c).simplified()).arg(cell.right()).arg(viewRight);
        break;
    }
    // The headings stand above the viewport, which holds the rows alone.
    const int rowHeight = fm.height() + 4;
    if (g->viewport()->height() < 2 * rowHeight - 2)
        out << QStringLiteral("grid shows fewer than two rows: %1 %2px").arg(Name_Of(g)).arg(g->viewport()->height());
    // A grid of a few rows (a handful of lots and their Total) shows them
    // all: a row of them behind a scroll is a row the user does not see.
    constexpr int kFewRows = 5;
    int rows = 0, twips = 0;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (g->RowHidden(r)) continue;
        ++rows;
        twips += g->RowHeight(r);
    }
    const int height = qRound(twips * g->logicalDpiX() / 1440.0);
    if (rows > 0 && rows <= kFewRows && height > g->viewport()->height() + 2)
        out << QStringLiteral("rows hidden: %1 shows %2px of its %3 rows' %4px")
                   .arg(Name_Of(g)).arg(g->viewport()->height()).arg(rows).arg(height);
}

QStringList Look_For_Faults(QWidget* top) {
    QStringList out;
    const auto all = top->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!Shown(w, top) || w->isWindow()) continue;
        if (auto* g = qobject_cast<VSFlexGrid*>(w)) Look_At_Grid(g, out);
        // A date box is a compound, but its date is text the user reads.
        const bool dateText = qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
                              w->parentWidget()->metaObject()->className() == QByteArray("orv::ui::DTPicker");
        if (Inside_Compound(w, top) && !dateText) continue;
        // A box lower than a line of its text cuts the text's lower part.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->height() + 1 < e->minimumSizeHint().height())
            out << QStringLiteral("box too low for its text: %1 %2px < %3px")
                       .arg(Name_Of(w)).arg(e->height()).arg(e->minimumSizeHint().height());
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty() && e->echoMode() == QLineEdit::Normal) {
            const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
            const int need = e->fontMetrics().horizontalAdvance(e->text());
            if (need > room)
                out << QStringLiteral("text cut: %1 \"%2\" %3 < %4").arg(Name_Of(w), e->text()).arg(room).arg(need);
        }
        if (dateText) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && b->text().isEmpty() && !b->accessibleName().isEmpty() && b->icon().isNull())
            out << QStringLiteral("button without its picture: %1 \"%2\"").arg(Name_Of(w), b->accessibleName());
        // An access key shows underlined only on a label that has a buddy;
        // on any other the '&' is shown as it stands.
        if (auto* l = qobject_cast<QLabel*>(w);
            l && !l->buddy() && l->textFormat() != Qt::RichText &&
            QString(l->text()).remove(QStringLiteral("&&")).contains(QRegularExpression(QStringLiteral("&\\w"))))
            out << QStringLiteral("raw access key: %1 \"%2\"").arg(Name_Of(w), l->text());
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && !l->wordWrap() && l->pixmap().isNull()) {
            if (l->width() + 1 < l->sizeHint().width())
                out << QStringLiteral("caption cut: %1 \"%2\" %3 < %4")
                           .arg(Name_Of(w), l->text())
                           .arg(l->width())
                           .arg(l->sizeHint().width());
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            // A push button's size hint has the style's minimum width; what
            // matters is whether its caption fits.
            const int need = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(b->text()) + 6
                                                           : b->sizeHint().width();
            if (b->width() + 1 < need || b->height() + 1 < b->minimumSizeHint().height())
                out << QStringLiteral("button cut: %1 \"%2\" %3x%4 < %5x%6")
                           .arg(Name_Of(w), b->text())
                           .arg(b->width())
                           .arg(b->height())
                           .arg(need)
                           .arg(b->minimumSizeHint().height());
        }
        if (auto* g = qobject_cast<QGroupBox*>(w); g && g->width() + 1 < g->minimumSizeHint().width())
            out << QStringLiteral("frame squeezed: %1 \"%2\" %3 < %4")
                       .arg(Name_Of(w), g->title())
                       .arg(g->width())
                       .arg(g->minimumSizeHint().width());
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<VSFlexGrid*>(w)) {
            int need = 2 * v->frameWidth() + 18;
            if (auto* t = v->findChild<QHeaderView*>(); t && t->orientation() == Qt::Horizontal && t->isVisible())
                need += t->height();
            if (v->height() < need) out << QStringLiteral("list too small for a row: %1 %2px").arg(Name_Of(w)).arg(v->height());
        }
        if (Is_Control(w)) {
            QWidget* p = w->parentWidget();
            const QRect inParent = p->rect();
            if (!inParent.contains(w->geometry()) && !qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
                out << QStringLiteral("past its frame's edge: %1 at (%2,%3 %4x%5) in %6 %7x%8")
                           .arg(Name_Of(w))
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(Name_Of(p))
                           .arg(p->width())
                           .arg(p->height());
        }
    }
    // Controls on top of each other, of one frame or of two (a panel laid
    // over a grid): each where it shows in the window, cut by its frames,
    // a frame not weighed against what it holds.
    QList<QPair<QWidget*, QRect>> placed;
    for (QWidget* w : all) {
        if (w->isWindow() || !Shown(w, top) || !Is_Control(w) || Inside_Compound(w, top)) continue;
        QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
            r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
        if (!r.isEmpty()) placed << qMakePair(w, r.adjusted(1, 1, -1, -1));
    }
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j) {
            QWidget* a = placed[i].first;
            QWidget* b = placed[j].first;
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (placed[i].second.intersects(placed[j].second)) out << QStringLiteral("overlap: %1 and %2").arg(Name_Of(a), Name_Of(b));
        }
    // The Tab key should walk down the form, a column at a time: a jump back
    // up within the same column is worth a look.
    QWidget* prev = nullptr;
    QPoint prevAt;
    QWidget* w = top;
    for (int guard = 0; guard < 500; ++guard) {
        w = w->nextInFocusChain();
        if (w == top) break;
        if (!top->isAncestorOf(w) || !Shown(w, top) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (Inside_Compound(w, top) && !qobject_cast<QAbstractScrollArea*>(w)) continue;
        const QPoint at = w->mapTo(top, QPoint(0, 0));
        if (prev && at.y() + 30 < prevAt.y() && std::abs(at.x() - prevAt.x()) < 80)
            out << QStringLiteral("worth a look, tab goes back up: %1 -> %2").arg(Name_Of(prev), Name_Of(w));
        prev = w;
        prevAt = at;
    }
    return out;
}

// Pages a form shows only after a load or a button, each with the steps that
// reveal it (the name of the picture, then what the user does).
// A company's name as long as its column (CP_NAME) takes.
const QString kLongCompany = QStringLiteral("Alpha Broking and Securities Private Ltd");

// A page's own rows, written as the harness's (no program of the form's).
void Set_Up(orv::db::Connection& c, const QString& sql, const QVariantList& values = {}) {
    const orv::test::Harness_Write harness;
    c.Execute(sql, values);
}

struct Revealed_Page {
    const char* form;
    const char* page;
    std::function<void(Form&, orv::db::Connection&)> reveal;
    // The control the page's pick list or calendar opens from, if it opens one.
    const char* popupFrom = nullptr;
};

// The form's window moved down to the area's lower edge, as a user moves it
// out of the way: its lowest boxes stand near the screen's bottom.
void Move_To_Area_Bottom(Form& f) {
    QWidget* frame = f.Frame_Window();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        frame->move(frame->x(), sub->mdiArea()->viewport()->height() - frame->height());
}

// A click on a button as the mouse gives it: the button takes the focus.
void Click_With_Focus(Form& f, const char* button) {
    if (QWidget* b = Find_Control(&f, QLatin1String(button))) b->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    Click(&f, QLatin1String(button));
}

const std::vector<Revealed_Page>& Revealed_Pages() {
    static const std::vector<Revealed_Page> pages = {
        {"Mst_Bank", "accounts",
         [](Form& f, orv::db::Connection& c) {
             Set_Up(c, QStringLiteral("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (901, 'Zenith', 'Fort')"));
             Queue_Lov_Choice(3, QStringLiteral("901"));
             Click(&f, QStringLiteral("cmdBankId"));
             Click(&f, QStringLiteral("Cmd_Acc"));
             // The company of the account's bank GL, a name as long as its column takes.
             f.findChild<QLineEdit*>(QStringLiteral("Txt_Comp"))->setText(kLongCompany);
         }},
        // The company picked, a name as long as its column takes.
        {"OpCl_OpYear", "company",
         [](Form& f, orv::db::Connection&) { f.findChild<QLineEdit*>(QStringLiteral("txt_CompFrom"))->setText(kLongCompany); }},
        {"TDS_Prn_Cert", "company",
         [](Form& f, orv::db::Connection&) { f.findChild<QLineEdit*>(QStringLiteral("txtCompany"))->setText(kLongCompany); }},
        {"TDSLstPrm", "company",
         [](Form& f, orv::db::Connection&) { f.findChild<QLineEdit*>(QStringLiteral("txtCompany"))->setText(kLongCompany); }},
        {"TDSListing", "company",
         [](Form& f, orv::db::Connection&) { f.findChild<QLineEdit*>(QStringLiteral("txtCompany"))->setText(kLongCompany); }},
        {"TDS_Para", "company",
         [](Form& f, orv::db::Connection&) {
             f.findChild<SSTab*>(QStringLiteral("Tab_Tds"))->Set_Tab(0);
             f.findChild<QLineEdit*>(QStringLiteral("Txt_Name"))->setText(kLongCompany);
         }},
        {"Mst_Bank", "listing", [](Form& f, orv::db::Connection&) { Click(&f, QStringLiteral("Cmd_List")); }},
        // The company and the tax block picked, with names as long as their columns take.
        {"Ast_Opening", "picked",
         [](Form& f, orv::db::Connection& c) {
             Set_Up(c, QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (903, ?, 'ABSL')"),
                       {kLongCompany});
             Set_Up(c, QStringLiteral("INSERT INTO ZB_FA_TAXGROUP (TG_TAXGROUP, TG_DESC) VALUES ('P15', ?)"),
                       {QStringLiteral("Plant and Machinery in general use, at fifteen per cent")});
             Queue_Lov_Choice(1, QStringLiteral("903"));
             Click(&f, QStringLiteral("cmdCompany"));
             Queue_Lov_Choice(1, QStringLiteral("P15"));
             Click(&f, QStringLiteral("cmdTaxBlock"));
         }},
        {"Mst_Telephone", "listing", [](Form& f, orv::db::Connection&) { Click(&f, QStringLiteral("cmd_list")); }},
        // The asset a voucher line adds, as its picks fill it in.
        {"Ent_Referances", "asset",
         [](Form& f, orv::db::Connection&) {
             f.findChild<QWidget*>(QStringLiteral("Frame_Asset_Details"))->setEnabled(true);
             const std::pair<const char*, const char*> texts[] = {
                 {"Txt_Asset_Desc", "Conference table"}, {"Txt_Supplier", "Teak House"}, {"Txt_Category", "Computer"},
                 {"Txt_Tax_Group", "Plant and Machinery"}, {"Txt_Quantity", "1"}, {"Txt_Subloc1", "Head Office"},
                 {"Txt_Subloc2", "Board Room"}};
             for (const auto& [name, text] : texts)
                 f.findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromLatin1(text));
             Set_Value(&f, QStringLiteral("DTP_InService_Dt"), QStringLiteral("2026-12-28"));
         }},
        {"Bank_Reco", "shown",
         [](Form& f, orv::db::Connection& c) {
             Set_Up(c, QStringLiteral("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (902, 'Zenith', 'Fort')"));
             Set_Up(c, QStringLiteral("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKID, BA_BANKCODE, BA_ACCOUNT_NAME, BA_GLCODE_BNK, "
                                      "BA_COMPANY) VALUES (902, 12, 'Current', '1000', 1)"));
             Set_Value(&f, QStringLiteral("DTPicker1"), QStringLiteral("2024-12-28"));
             Queue_Lov_Choice(1, QStringLiteral("12"));
             Click(&f, QStringLiteral("cmd_bankcode"));
             Click(&f, QStringLiteral("cmd_show"));
         }},
        {"OpCl_OpPeriod", "runs",
         [](Form& f, orv::db::Connection&) {
             Queue_Lov_Choice(1, QStringLiteral("1"));
             Click(&f, QStringLiteral("cmd_compFrom"));
         }},
        // A sale line of a broker bill with its lots to choose: three open
        // lots, the Total row under them, the header's texts as long as
        // their columns take.
        {"Ent_EPV", "sell-lots",
         [](Form& f, orv::db::Connection& c) {
             Set_Up(c, QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, "
                                      "GM_MAINTAIN_INV, GM_ACTIVE_YN) VALUES ('1500', 'Shares held', 'A', 'N', 'Y', 'Y')"));
             Set_Up(c, QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) "
                                      "VALUES (24, '02', 'Investment', 'Y')"));
             Set_Up(c, QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_TYPE, EQ_DESC, EQ_GROUP, EQ_GL_AP, EQ_GL_PL) "
                                      "VALUES ('T1', 'Long term shares', '02', '2100', '4000')"));
             Set_Up(c, QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_ISIN_NO) VALUES (5, 'Acme', 'INE005')"));
             for (int lot = 1; lot <= 3; ++lot)
                 Set_Up(c, QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, "
                                          "ET_EQUITYTYPE, ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_BILLDATE, "
                                          "ET_QTY, ET_RATE, ET_AMOUNT, ET_BALQTY, ET_BALAMT) VALUES (?, ?, 1, '02', 'T1', 5, "
                                          "'P', ?, ?, 1000, 1234.5, 1234500, 1000, 1234500)"),
                           {lot, lot, QDate(2024, 5, lot), QDate(2024, 5, lot)});
             Queue_Lov_Choice(1, QStringLiteral("1"));
             Click(&f, QStringLiteral("cmdCompany"));
             f.findChild<QLineEdit*>(QStringLiteral("txtCompanyDesc"))->setText(kLongCompany);
             Queue_Lov_Choice(2, QStringLiteral("02"));
             Click(&f, QStringLiteral("cmdEquityGroup"));
             Queue_Lov_Choice(2, QStringLiteral("T1"));
             Click(&f, QStringLiteral("cmdEquityType"));
             auto& lines = *f.findChild<VSFlexGrid*>(QStringLiteral("VSFEquity"));
             Grid_Driver d(lines);
             const auto enter = [&](int col, const QString& text) {
                 d.Go_To(1, col);
                 d.Type(text);
                 d.Commit();
             };
             enter(1, QStringLiteral("1500"));
             d.Go_To(1, 18);
             d.Pick_Combo_Item(QStringLiteral("Sell"));
             enter(19, QStringLiteral("12-Jun-2024"));
             enter(20, QStringLiteral("5"));
             d.Go_To(1, 22);
         }},
        // The story a back-dated bill asks for, typed in its panel: the
        // header's boxes keep their room, their texts as long as their
        // columns take.
        {"Ent_EPV", "story",
         [](Form& f, orv::db::Connection&) {
             Queue_Lov_Choice(1, QStringLiteral("1"));
             Click(&f, QStringLiteral("cmdCompany"));
             f.findChild<QLineEdit*>(QStringLiteral("txtCompanyDesc"))->setText(kLongCompany);
             Click(&f, QStringLiteral("Cmd_story"));
             Type_Into(&f, QStringLiteral("Txt_Story"), QStringLiteral("Bill received late from the broker"));
         }},
        // Generated journals found, every column holding its widest kind of
        // text, at the size the finder's window opens at.
        {"FndCJV", "found",
         [](Form& f, orv::db::Connection& c) {
             Set_Up(c, QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN) "
                                      "VALUES (1, 'CJVREV', '15', 'Generated journal', 'Y')"));
             for (int line = 1; line <= 2; ++line)
                 Set_Up(c, QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, "
                                          "TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, TM_DRCR_FLG, "
                                          "TM_AMOUNT_CONVERTED, TM_PARTICULARS, TM_FINALISED_FLG, TM_JVTRX, TM_ENTERED_BY, "
                                          "TM_ENTRYDATE, TM_UPDATED_BY, TM_UPDATED_DATE, TM_REVERSED_BY, TM_REVERSED_DATE, "
                                          "TM_FINALISED_DATE) VALUES (91, ?, '2027', 1, 1, 'CJVREV', 999999, ?, '00', ?, "
                                          "'1000', 'D', 123456789012.34, ?, 'Y', 12, 'ACCOUNTS1', ?, 'ACCOUNTS2', ?, 'ACCOUNTS3', "
                                          "?, ?)"),
                       {line - 1, QDate(2026, 12, 1), QDate(2026, 12, 28),
                        QStringLiteral("Reversal of the broker's bill 4521 of 28-Dec-2026: charges booked twice"),
                        QDateTime(QDate(2026, 12, 28), QTime(10, 0)), QDateTime(QDate(2026, 12, 29), QTime(11, 0)),
                        QDateTime(QDate(2026, 12, 30), QTime(12, 0)), QDateTime(QDate(2026, 12, 31), QTime(13, 0))});
             Click(&f, QStringLiteral("CmdFind"));
         }},
        // Windows near the screen's bottom: the finder's list of authors,
        // from the "..." beside his box, and a print's To date's calendar.
        {"FndJV", "picker-low",
         [](Form& f, orv::db::Connection&) {
             Move_To_Area_Bottom(f);
             Queue_Lov_Nothing();
             Click_With_Focus(f, "cmd_EnterBy");
         },
         "txt_EnterBy"},
        {"Print_BV", "calendar-low",
         [](Form& f, orv::db::Connection&) {
             Move_To_Area_Bottom(f);
             f.findChild<DTPicker*>(QStringLiteral("dtpTo"))->Drop_Down();
         },
         "dtpTo"},
        {"Calendar", "year",
         [](Form& f, orv::db::Connection&) {
             Queue_Lov_Choice(1, QStringLiteral("1"));
             Click(&f, QStringLiteral("cmd_compFrom"));
             Click(&f, QStringLiteral("Cmd_Year"));
             Press_Key(&f, QStringLiteral("VSF_Year"), vbKeyReturn);
         }},
    };
    return pages;
}

// A window that opened from a control (a pick list, a date box's calendar),
// as it stood on the screen, and a picture of the screen then.
struct Popup_Seen {
    QString name;
    QRect at;      // its frame
    QRect screen;  // the room of the screen it is on
    QPixmap shot;
};

Popup_Seen See_Popup(QWidget& w, const QString& name) {
    QScreen* screen = w.screen();
    return {name, w.frameGeometry(), screen ? screen->availableGeometry() : QRect(),
            screen ? screen->grabWindow(0) : QPixmap()};
}

// What a person finds wrong with a window that opened from a box: past the
// screen's edge, over the box, or away from it (beside it rather than under
// or over it).
QStringList Look_At_Popup(const Popup_Seen& p, const QWidget& box) {
    QStringList out;
    const QRect b(box.mapToGlobal(QPoint(0, 0)), box.size());
    const auto rect = [](const QRect& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (!p.screen.contains(p.at))
        out << QStringLiteral("popup past the screen's edge: %1 at %2 on a screen of %3").arg(p.name, rect(p.at), rect(p.screen));
    if (p.at.intersects(b)) out << QStringLiteral("popup over its box: %1 at %2 covers %3 at %4").arg(p.name, rect(p.at), Name_Of(&box), rect(b));
    const bool under = p.at.top() > b.bottom() && p.at.top() <= b.bottom() + 3;
    const bool over = p.at.bottom() < b.top() && p.at.bottom() >= b.top() - 3;
    const bool pulledLeft = p.at.right() == p.screen.right() && p.at.left() < b.left();
    if (!(under || over) || !(p.at.left() == b.left() || pulledLeft))
        out << QStringLiteral("popup away from its box: %1 at %2, %3 at %4").arg(p.name, rect(p.at), Name_Of(&box), rect(b));
    return out;
}

class FormShots : public orv::test::DbTest {};

TEST_F(FormShots, EveryRegisteredForm) {
    const QString dir = qEnvironmentVariable("ORVELLE_FORM_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "ORVELLE_FORM_SHOTS names the folder for the pictures";
    QDir().mkpath(dir);
    orv::test::Define_Standard_Books(conn());
    Register_All_Forms();
    Set_Ui_Test_Mode(true);
    QFile file(dir + QStringLiteral("/report.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream report(&file);
    const QStringList only = qEnvironmentVariable("ORVELLE_FORM_SHOTS_ONLY").split(u',', Qt::SkipEmptyParts);
    QStringList faulty;
    // The forms open as the program opens them: in the MDI area of a main
    // window maximised on a 1366x768 screen.
    QMdiArea area;
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The form has the area's height; its child window's title bar and
    // edges come on top.
    area.resize(kMdiWidth + 2 * area.frameWidth(), kMdiHeight + kChildDecoration + 2 * area.frameWidth());
    area.show();
    area.activateWindow();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // Where a maximised main window holds it: down to the status bar above
    // the screen's lower edge.
    if (const QScreen* screen = area.screen()) {
        constexpr int kStatusBar = 24;
        const QRect room = screen->availableGeometry();
        area.move(room.left(), std::max(room.top(), room.bottom() + 1 - kStatusBar - area.frameGeometry().height()));
    }
    Set_Mdi_Area(&area);
    // The pick lists a page of a popup opens, put up where they stand.
    std::vector<Popup_Seen> popups;
    struct Area_Off {
        ~Area_Off() {
            Set_Lov_Look({});
            Set_Mdi_Area(nullptr);
        }
    } area_off;
    for (const QString& name : Form_Class_Names()) {
        if (!only.isEmpty() && !only.contains(name)) continue;
        QPointer<Form> f = Form_By_Name(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        Guard([&f] { f->Show(); });
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (!f || f->Is_Released() || !f->isVisible()) {
            report << name << ": not shown\n";
            Release_All_Forms();
            Reset_Ui_Test_State();
            continue;
        }
        QWidget* frame = f->Frame_Window();
        QStringList faults;
        // What does not fit in the area's visible part: the window past
        // its edge, or a form that needs more room than the window was
        // given (its parts squeezed or cut).
        const auto fits = [&](const QString& page) {
            if (!f) return;
            const QRect g = frame->geometry();
            const QSize need = f->minimumSizeHint();
            const QSize has = f->size();
            const QSize decoration = frame->size() - has;
            const QString where = page.isEmpty() ? QString() : QStringLiteral(" (page %1)").arg(page);
            if (!area.viewport()->rect().contains(g) || need.width() > has.width() + 1 || need.height() > has.height() + 1 ||
                need.width() + decoration.width() > kMdiWidth || need.height() > kMdiHeight)
                faults << QStringLiteral("larger than the MDI area of a 1366x768 screen: %1x%2 at (%3,%4), the form needs %5x%6%7")
                              .arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y()).arg(need.width()).arg(need.height()).arg(where);
        };
        const QSize s = frame->frameGeometry().size();
        report << name << ": " << s.width() << 'x' << s.height() << " (min " << f->minimumSizeHint().width() << 'x'
               << f->minimumSizeHint().height() << ")\n";
        fits(QString());
        if (s.width() < 150 || s.height() < 80) faults << QStringLiteral("collapsed");
        frame->grab().save(dir + u'/' + name + QStringLiteral(".png"));
        faults << Look_For_Faults(f);
        // Every further page of every tabbed control, each in a picture of its own.
        QList<QPair<QPointer<QTabWidget>, int>> pages;
        for (QTabWidget* tabs : f->findChildren<QTabWidget*>())
            if (tabs->isVisibleTo(f))
                for (int i = 1; i < tabs->count(); ++i) pages << qMakePair(QPointer<QTabWidget>(tabs), i);
        for (const auto& [tabs, i] : pages) {
            if (!f || !tabs || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
            QTabWidget* t = tabs;
            const int page = i;
            Guard([t, page] { t->setCurrentIndex(page); });
            for (int k = 0; k < 3; ++k) QApplication::processEvents();
            if (!f) break;
            frame->grab().save(dir + u'/' + name + QStringLiteral("-%1-%2.png").arg(Name_Of(t)).arg(page));
            for (const QString& fault : Look_For_Faults(f))
                if (!faults.contains(fault)) faults << QStringLiteral("%1 (page %2)").arg(fault).arg(page);
        }
        // The pages a load or a button reveals.
        for (const Revealed_Page& r : Revealed_Pages()) {
            if (!f || name != QLatin1String(r.form)) continue;
            // A failure on the way is listed: the page would not be the one
            // named.
            const qsizetype shownBefore = Shown_Message_Texts().size();
            popups.clear();
            if (r.popupFrom) Set_Lov_Look([&popups](QWidget& list) { popups.push_back(See_Popup(list, list.windowTitle())); });
            Guard([&] { r.reveal(*f, conn()); });
            Set_Lov_Look({});
            const QStringList shown = Shown_Message_Texts().mid(shownBefore);
            for (const QString& m : shown)
                if (m.startsWith(QLatin1String("Error : "))) faults << QStringLiteral("not revealed: %1 (page %2)").arg(m, QLatin1String(r.page));
            for (int k = 0; k < 3; ++k) QApplication::processEvents();
            if (!f) break;
            const QString page = QString::fromLatin1(r.page);
            // A calendar still open, and the lists seen on the way.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (r.popupFrom && w->isVisible() && w->windowType() == Qt::Popup) {
                    popups.push_back(See_Popup(*w, QStringLiteral("the calendar of %1").arg(Name_Of(w->parentWidget()))));
                    w->hide();
                }
            if (r.popupFrom) {
                const QWidget* box = Find_Control(f, QLatin1String(r.popupFrom));
                if (popups.empty() || !box) faults << QStringLiteral("no popup opened from %1 (page %2)").arg(QLatin1String(r.popupFrom), page);
                for (const Popup_Seen& p : popups)
                    if (box)
                        for (const QString& fault : Look_At_Popup(p, *box)) faults << QStringLiteral("%1 (page %2)").arg(fault, page);
            }
            if (!popups.empty()) popups.front().shot.save(dir + u'/' + name + u'-' + page + QStringLiteral(".png"));
            else frame->grab().save(dir + u'/' + name + u'-' + page + QStringLiteral(".png"));
            fits(page);
            for (const QString& fault : Look_For_Faults(f))
                if (!faults.contains(fault)) faults << QStringLiteral("%1 (page %2)").arg(fault, page);
            for (const QString& problem : Ui_Test_Problems()) faults << QStringLiteral("%1 (page %2)").arg(problem, page);
        }
        for (const QString& fault : faults) report << "    " << fault << '\n';
        // A hint is listed for a person to judge (the tab order may be the
        // one the users know); the rest are faults.
        for (const QString& fault : faults)
            if (!fault.startsWith(QLatin1String("worth a look"))) {
                faulty << name;
                break;
            }
        report.flush();
        Release_All_Forms();
        Reset_Ui_Test_State();
    }
    EXPECT_TRUE(faulty.isEmpty()) << "forms with faults (see " << file.fileName().toStdString()
                                  << "): " << faulty.join(QStringLiteral(", ")).toStdString();
}

} // namespace
