#pragma once
// The widgets a form's header names only as pointers, declared once here so
// a form's header lists its own controls rather than a block of declarations.
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace orv::ui {
class DTPicker;
class Form_Rows;
class Lov_Picker;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

namespace orv::entry {
class Line_Grid;
} // namespace orv::entry
