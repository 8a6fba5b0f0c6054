#pragma once
// The filter pick lists of the asset listing and the additions report: the
// chosen description into the box, its code into the box's Tag; nothing
// chosen empties both, which drops that filter.
class QLineEdit;

void Pick_Asset_Group(QLineEdit* box);
// The categories of the group whose code `groupBox` holds in its Tag, or
// every category that has a group when it holds none.
void Pick_Asset_Category(QLineEdit* box, const QLineEdit* groupBox);
void Pick_Asset_Location(QLineEdit* box);
void Pick_Asset_Team(QLineEdit* box);
