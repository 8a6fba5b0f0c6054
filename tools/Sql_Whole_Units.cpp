// orvelle-sql-whole-units: the whole-units rule (platform/db/Whole_Units_Rule.h)
// over the SQL texts the code check reads from the C++ of src
// (scripts/check_sql_whole_units.py), so that the check and the test build's
// reader of the statements it sends judge by one rule. It reads, on its
// standard input,
//   {"declared": LISTING, "columns": false,
//    "texts": [{"segs": ["SQL", ...], "helper": false, "made": true}, ...]}
// LISTING being what orvelle-declared-columns --json prints; a text's segs
// are its pieces, each written at a place of its own; "helper": the text is
// a whole-units helper's argument; "made": the tables it makes and the
// columns it adds are known to every text (the texts' own order does not
// matter). It prints
//   {"hits": [[TEXT, SEG, "aggregate" | "arithmetic", "EXPRESSION", "COLUMN"], ...]}
// each hit by its text and the piece its first token stands in; with
// "columns" true, {"columns": ["TABLE.COLUMN", ...]}, the decimal columns it
// knows, instead.
#include "platform/db/Whole_Units_Rule.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

int main() {
    using namespace orv::db::whole_units;
    try {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            std::fprintf(stderr, "orvelle-sql-whole-units: cannot read the standard input\n");
            return 2;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
        if (!doc.isObject()) {
            std::fprintf(stderr, "orvelle-sql-whole-units: the input is no JSON object: %s\n", qPrintable(error.errorString()));
            return 2;
        }
        const QJsonObject input = doc.object();
        Catalog catalog(input.value(QLatin1String("declared")).toObject());
        struct Text {
            std::shared_ptr<Statement> statement;
            bool helper;
        };
        std::vector<Text> texts;
        for (const QJsonValue v : input.value(QLatin1String("texts")).toArray()) {
            const QJsonObject t = v.toObject();
            QStringList segs;
            for (const QJsonValue s : t.value(QLatin1String("segs")).toArray()) segs << s.toString();
            auto st = std::make_shared<Statement>(segs, catalog);
            if (t.value(QLatin1String("made")).toBool()) catalog.Add_Made(st);
            texts.push_back({st, t.value(QLatin1String("helper")).toBool()});
        }
        QJsonObject out;
        if (input.value(QLatin1String("columns")).toBool()) {
            out.insert(QLatin1String("columns"), QJsonArray::fromStringList(catalog.Decimal_Columns()));
        } else {
            QJsonArray hits;
            for (size_t i = 0; i < texts.size(); ++i)
                for (const Hit& h : texts[i].statement->Hits({texts[i].helper, false}))
                    hits.append(QJsonArray{static_cast<qint64>(i), h.segment, h.what, h.expression, h.column});
            out.insert(QLatin1String("hits"), hits);
        }
        const QByteArray json = QJsonDocument(out).toJson(QJsonDocument::Compact) + '\n';
        const auto size = static_cast<std::size_t>(json.size());
        return std::fwrite(json.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvelle-sql-whole-units: %s\n", e.what());
        return 1;
    }
}
