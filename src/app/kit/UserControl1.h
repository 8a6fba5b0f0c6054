#pragma once
#include <QDate>
#include <QString>
#include <QWidget>

class QComboBox;

// The period picker of the voucher forms (placed as ctlPeriod, rev_period or
// EPV_Period): a drop-down list of the open periods of one company, one
// entry per open run, earliest first. The form reads the chosen period's
// members when it checks the document date and stamps the rows it writes.
//
//     ctlPeriod->Init_Connection(company);   // whenever the header's company is chosen
//     ... ctlPeriod->year, ctlPeriod->Period, ctlPeriod->supl_no ...
//
// An entry shows the period's month ("Apr-2019") and carries as item data
// the year label followed by the two-digit period number (201901).
class UserControl1 : public QWidget {
    Q_OBJECT
public:
    explicit UserControl1(QWidget* parent = nullptr);

    // The chosen period; read after a choice. Before any choice (and after
    // Init_Connection found no open period) the texts are empty and the
    // dates invalid.
    QString year;     // financial-year label, "2019" for April 2018 to March 2019
    QDate st_date;    // first day of the period
    QDate End_date;   // last day of the period for its open run
    QString supl_no;  // the open run: "00" regular, "99" year-end profit and loss
    QDate Period;     // the period as the first day of its month

    // Fills the list with the company's open periods and chooses the latest.
    // Does nothing while the session has no connection; company 0 leaves the
    // list empty. A failure while reading is shown as "Error: " and its
    // description; the entries read before it stay.
    void Init_Connection(int company);

    // The chosen entry's text ("" when none). Setting it chooses the first
    // entry with that text; a text no entry has changes nothing.
    QString Text() const;
    void Set_Text(const QString& text);

    // The list as the user sees it.
    int ListCount() const;
    int ListIndex() const;  // -1 when nothing is chosen
    QString List(int index) const;
    long ItemData(int index) const;

    QSize sizeHint() const override;

signals:
    // What the forms hear of every placed control.
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int index);
    void Period_Chosen();
    void Clear_Choice();

    QComboBox* cmb_period;
    int company_ = 0;
};
