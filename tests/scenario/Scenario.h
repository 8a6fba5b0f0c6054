#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Plain-text acceptance scenarios, run against a fresh database and the
// real forms. The language is documented in docs/TESTING.md.
namespace orv::scenario {

struct Step {
    QString file;
    int line = 0;               // in its file
    QStringList words;          // the command's words, quotes removed
    QString text;               // an attached block (<<END ... END), if any
};

struct Scenario {
    QString file;
    QString name;
    std::vector<Step> steps;
};

// Reads a file into its scenarios; a syntax fault is reported in *error.
std::vector<Scenario> Parse(const QString& file, const QString& content, QString* error);
// Reads lines of steps (no scenario lines), the first being line first_line
// of the file.
std::vector<Step> Parse_Steps(const QString& file, const QStringList& lines, int first_line, QString* error);
// Splits a line into words: blanks separate, "double quotes" group (with
// \" and \\ inside), a # outside quotes starts a comment.
QStringList Split_Words(const QString& line, QString* error);

struct Result {
    bool passed = true;
    QString message;  // why it failed: "file:line: ..."
};

// Whether the run plays its files as a clerk (orvelle-scenario --as-clerk):
// the file's administrator logs in as a user of type U holding every
// program's grant, and `on clerk` blocks run where `on admin` ones do not.
bool& Played_As_Clerk();

// Runs one scenario on a fresh database of the test backend.
Result Run(const Scenario& scenario);

} // namespace orv::scenario
