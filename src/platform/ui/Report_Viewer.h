#pragma once
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPrinter;
class QTextDocument;
class QTextEdit;

// The program's own viewer of text reports: the report in a monospaced
// font with its printer control codes interpreted or hidden, a search, and
// printing the same pages through Qt's printing (any printer, or a PDF file).
namespace orv::shell {

// Lays report text into the document as the printer lays it on paper. Bold
// and underline codes become styles; text between condensed on and off is
// drawn at the condensed pitch (17 characters an inch against 10), so what
// follows it stands where the printer puts it; a form feed starts a new page
// (a ruled separator on screen, a page break when printed); the other codes
// are hidden; carriage returns are dropped. Returns the number of pages.
int Render_Report_Text(const QString& raw, QTextDocument& doc, const QFont& font);

// Reads a report file: UTF-8, or Latin-1 when it is not valid UTF-8.
QString Read_Report_File(const QString& path);

class Report_Viewer : public QWidget {
    Q_OBJECT
public:
    // Shows the report in a viewer, maximised and in front: the viewer that
    // already shows that file is reloaded, otherwise a new one opens. Throws
    // std::runtime_error when the file cannot be read.
    static Report_Viewer* Open_Report(const QString& path);
    static QList<Report_Viewer*> Open_Viewers();
    // A viewer opened while a modal window is up is that window's child, so
    // that the user can use it; the modal window calls this before it closes
    // so its viewers stay open on their own.
    static void Release_From(QWidget* host);

    explicit Report_Viewer(QWidget* parent = nullptr);
    ~Report_Viewer() override;

    // Throws std::runtime_error when the file cannot be read.
    void Load(const QString& path);
    QString Path() const { return path_; }
    QString Plain_Text() const;
    int Page_Count() const { return pages_; }
    QTextDocument* Document() const;
    // Selects the next match (without regard to case), going round to the
    // top once; false when there is none.
    bool Find_Next(const QString& text);
    void Print_To(QPrinter& printer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Find_Clicked();
    void Print_Clicked();

    QTextEdit* text_ = nullptr;
    QLineEdit* find_ = nullptr;
    QLabel* status_ = nullptr;
    QString path_;
    int pages_ = 0;
};

} // namespace orv::shell
