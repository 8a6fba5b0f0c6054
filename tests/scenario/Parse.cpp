#include "Scenario.h"

#include <QRegularExpression>

namespace orv::scenario {

QStringList Split_Words(const QString& line, QString* error) {
    QStringList words;
    QString cur;
    bool inQuote = false, have = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (inQuote) {
            if (ch == QLatin1Char('\\') && i + 1 < line.size()) {
                const QChar n = line.at(++i);
                bool hex = false;
                // \xNN: the character of that code, so that a printer's control
                // codes can stand in an expected line.
                const int code = n == QLatin1Char('x') ? line.mid(i + 1, 2).toInt(&hex, 16) : 0;
                if (hex && line.mid(i + 1, 2).size() == 2) {
                    cur += QChar(code);
                    i += 2;
                } else {
                    cur += n == QLatin1Char('n') ? QLatin1Char('\n') : n == QLatin1Char('t') ? QLatin1Char('\t') : n;
                }
            } else if (ch == QLatin1Char('"')) {
                inQuote = false;
            } else {
                cur += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            inQuote = true;
            have = true;
        } else if (ch == QLatin1Char('#')) {
            break;
        } else if (ch.isSpace()) {
            if (have) words << cur;
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    if (inQuote && error) *error = QStringLiteral("unterminated quote");
    if (have) words << cur;
    return words;
}

std::vector<Step> Parse_Steps(const QString& file, const QStringList& lines, int first_line, QString* error) {
    std::vector<Step> out;
    for (int i = 0; i < lines.size(); ++i) {
        const int line = first_line + i;
        QString err;
        QStringList words = Split_Words(lines.at(i), &err);
        if (!err.isEmpty()) {
            *error = QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(err);
            return {};
        }
        if (words.isEmpty()) continue;
        Step step{file, line, words, QString()};
        // A block: the last word <<TAG takes the lines up to TAG alone on a line.
        // TAG is one plain word, so a quoted text such as "<<List>> F9" is no block.
        static const QRegularExpression blockTag(QStringLiteral("^<<\\w+$"));
        if (blockTag.match(words.last()).hasMatch()) {
            const QString tag = words.last().mid(2);
            step.words.removeLast();
            QStringList block;
            int j = i + 1;
            for (; j < lines.size() && lines.at(j).trimmed() != tag; ++j) block << lines.at(j);
            if (j >= lines.size()) {
                *error = QStringLiteral("%1:%2: block without its end %3").arg(file).arg(line).arg(tag);
                return {};
            }
            step.text = block.join(QLatin1Char('\n'));
            i = j;
        }
        out.push_back(step);
    }
    return out;
}

std::vector<Scenario> Parse(const QString& file, const QString& content, QString* error) {
    std::vector<Scenario> out;
    const QStringList lines = content.split(QLatin1Char('\n'));
    // Each scenario's steps are the lines up to the next scenario line; a
    // block may hold a line starting with "scenario" only as its text.
    std::vector<Step> steps = Parse_Steps(file, lines, 1, error);
    if (!error->isEmpty()) return {};
    for (Step& step : steps) {
        if (step.words.first() == QLatin1String("scenario")) {
            out.push_back(Scenario{file, step.words.mid(1).join(QLatin1Char(' ')), {}});
            continue;
        }
        if (out.empty()) {
            *error = QStringLiteral("%1:%2: a step before the first scenario line").arg(file).arg(step.line);
            return {};
        }
        out.back().steps.push_back(std::move(step));
    }
    return out;
}

} // namespace orv::scenario
