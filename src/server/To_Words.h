#pragma once
#include <QString>
#include <QtGlobal>

namespace orv::server {

// An amount of paise in words, with Indian numbering (thousand, lakh,
// crore): 12345678 paise is "One Lakh Twenty Three Thousand Four Hundred
// Fifty Six and Seventy Eight Paise". Words carry no currency name before
// them, so that prints can put "Rupees ... Only" around them; 0 is "Zero",
// paise alone are "Fifty Paise", a negative amount starts with "Minus".
QString Amount_In_Words(qint64 paise);

// The routine "to_words": (amount in, as integer paise; words out, as text).
void RegisterToWords();

} // namespace orv::server
