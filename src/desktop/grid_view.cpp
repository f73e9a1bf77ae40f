// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/grid_view.h"

#include <QLabel>
#include <QPushButton>

#include "desktop/cell_edit.h"
#include "desktop/qt_fonts.h"
#include "desktop/qt_looks.h"

namespace vadivu {
namespace {

// Shows the form's board as Qt widgets and passes input back. Signals of the cells call the form,
// and the form reports changes through the GridFormView overrides, which read the board again and
// update the widgets concerned. Attach starts these reports and the destructor ends them.
// GridRebuilt makes the cells and the row and column labels and picks the cell font, so it comes
// before a LayOut that is to place them. Those lists keep a null entry at index 0, so that numbers
// from 1 serve as indexes.
QRect ToQRect(const PixelRect& r) {
  return {r.left, r.top, r.width, r.height};
}

// The style draws a text box's frame a shade darker than its window colour. On the dark look
// that colour is a light grey, so the lines between the touching cells of a block show.
QColor CellFrameBase(Look look) {
  return look == Look::Dark ? QColor(150, 150, 156) : ToQColor(WindowColoursFor(look).window);
}

// A font at a scale of its 100 % size.
QFont Scaled(const QFont& font, double factor) {
  // The factor is applied to the 100 % font each time, never to one already scaled, so repeated
  // zooming adds up no rounding. A font of 8.25 points at factor 2 becomes 16.5.
  QFont scaled = font;
  scaled.setPointSizeF(font.pointSizeF() * factor);
  return scaled;
}

// The look of the row and column labels: borderless, read-only, on the button face.
QLabel* MakeRemainderLabel(QWidget* parent, const char* name, int number) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString("%1%2").arg(name).arg(number));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without this Qt does not paint a child's background role, and the button colour set next would
  // not show.
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Button);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

// A column label stands its symbols one under the other.
QString Vertical(const std::string& text) {
  QString out;
  for (char ch : text) {
    // The break goes before each symbol but the first: "125" becomes 1, 2 and 5 on three lines
    // with no empty line at the end, and an empty text stays empty.
    if (!out.isEmpty()) out += '\n';
    out += QLatin1Char(ch);
  }
  return out;
}

}  // namespace

void PlaceOnForm(QWidget* widget, const PixelRect& place, const FormScale& scale) {
  widget->setGeometry(ToQRect(ScaleRect(place, scale)));
}

GridView::GridView(GridForm& form, QWidget* area)
    : form_(form),
      area_(area),
      levelLabel_(new QLabel(area)),
      buttonFont_(ProgramFont("Arial", 6.75, true)),
      levelFont_(ProgramFont("Tahoma", 8.25)),
      labelFont_(ProgramFont("Arial", 8.25)) {
  buttons_.assign(kMainButtonCount, nullptr);
  for (const ButtonPlace& place : MainButtons()) {
    auto* button = new QPushButton(
        QString::fromUtf8(place.caption.data(), static_cast<qsizetype>(place.caption.size())),
        area_);
    button->setObjectName(
        QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())));
    button->setAutoDefault(false);
    // Stored by the button's enum value, not by its position in MainButtons(), so Button() finds
    // it whatever order that list has.
    buttons_[static_cast<std::size_t>(place.button)] = button;
  }
  levelLabel_->setObjectName("LevLabel");
  levelLabel_->setText(QString::fromStdString(form_.board().LevelLabel()));
}

GridView::~GridView() {
  // The form keeps a pointer to its view, so it must be cleared before the view is gone; the form
  // therefore has to outlive this object. The widgets belong to the area and are left to it.
  form_.SetView(nullptr);
}

void GridView::Attach() {
  form_.SetView(this);
}

void GridView::LayOut(const FormScale& scale) {
  const int boxSide = form_.board().Geo().boxSide;
  // Places are set on every call, fonts only when the factor differs from the last one. A second
  // call at 1.25 moves the widgets and leaves their fonts alone; GridRebuilt sets the stored
  // factor to 0 so that new widgets get theirs.
  const bool newFonts = scale.factor != fontsFactor_;
  fontsFactor_ = scale.factor;
  auto place = [&scale](QWidget* widget, const PixelRect& rect) {
    PlaceOnForm(widget, rect, scale);
  };
  for (const ButtonPlace& button : MainButtons()) {
    QPushButton* widget = Button(button.button);
    place(widget, button.place);
    if (newFonts) widget->setFont(Scaled(buttonFont_, scale.factor));
  }
  const QFont cellFont = Scaled(cellFont_, scale.factor);
  for (int k = 1; k < static_cast<int>(cells_.size()); ++k) {
    place(Cell(k), CellPlace(boxSide, k));
    if (newFonts) Cell(k)->setFont(cellFont);
  }
  const QFont labelFont = Scaled(labelFont_, scale.factor);
  for (int i = 1; i < static_cast<int>(rowLabels_.size()); ++i) {
    place(RowLabel(i), RowLabelPlace(boxSide, i));
    place(ColumnLabel(i), ColumnLabelPlace(boxSide, i));
    if (newFonts) {
      RowLabel(i)->setFont(labelFont);
      ColumnLabel(i)->setFont(labelFont);
    }
  }
  place(levelLabel_, LevelLabelPlace(boxSide));
  if (newFonts) levelLabel_->setFont(Scaled(levelFont_, scale.factor));
}

void GridView::ApplyLook() {
  for (int k = 1; k < static_cast<int>(cells_.size()); ++k)
    ApplyCellLook(k);
}

// ---------------------------------------------------------------- mirroring the form

void GridView::GridRebuilt() {
  // The deletion is immediate and also takes the cell out of the area and ends its connections. A
  // rebuild must therefore not start inside a signal from one of these cells.
  for (CellEdit* cell : cells_)
    delete cell;
  for (QLabel* label : rowLabels_)
    delete label;
  for (QLabel* label : columnLabels_)
    delete label;
  cells_.assign(1, nullptr);
  rowLabels_.assign(1, nullptr);
  columnLabels_.assign(1, nullptr);

  const GridMetrics& metrics = form_.Metrics();
  cellFont_ = ProgramFont("Arial", metrics.cellFontPoints, metrics.cellFontBold);
  for (int k = 1; k <= form_.board().CellCount(); ++k) {
    auto* cell = new CellEdit(k, area_);
    cell->setAccessibleName(
        QString::fromStdString(CellAccessibleName(k, form_.board().UnitSize())));
    connect(cell, &CellEdit::typed, this,
            [this](int c, const QString& text) { form_.TypeInCell(c, text.toStdString()); });
    connect(cell, &CellEdit::navigated, this, [this](PlayKey key) { form_.Navigate(key); });
    connect(cell, &CellEdit::erased, this, [this](int c) { form_.EraseCell(c); });
    connect(cell, &CellEdit::focused, this, [this](int c) { form_.CellFocused(c); });
    connect(cell, &CellEdit::rightClicked, this, [this](int c) { form_.CellRightClicked(c); });
    // The cell has to be in the list before the calls below, which look it up with Cell(k); at()
    // would throw for a number not yet there. The labels follow the same order.
    cells_.push_back(cell);
    ApplyCellLook(k);
    CellNotesChanged(k);
    CellTextChanged(k);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    cell->show();
  }
  for (int i = 1; i <= form_.board().UnitSize(); ++i) {
    QLabel* row = MakeRemainderLabel(area_, "txtHorPos", i);
    rowLabels_.push_back(row);
    RowLabelChanged(i);
    row->show();
    QLabel* column = MakeRemainderLabel(area_, "txtVerPos", i);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    columnLabels_.push_back(column);
    ColumnLabelChanged(i);
    column->show();
  }
  // The level label dates from the constructor, so the cells and labels just made lie above it
  // until it is raised.
  levelLabel_->raise();

  // The new grid, in place already, keeps the scale of the old one.
  fontsFactor_ = 0;
  // Comes last, when the lists are complete and the stored factor is 0, so that a listener can
  // call LayOut at once and have the fonts set.
  emit rebuilt();
}

void GridView::CellTextChanged(int cell) {
  CellEdit* edit = Cell(cell);
  const QString text = QString::fromStdString(form_.board().CellText(cell));
  // A box that already shows the text, as it may after typing, is left alone, since setting it
  // again would disturb the cursor.
  if (edit->text() != text) edit->setText(text);
}

// Colour and shade changes both redo the whole look, because one palette holds the two together.
void GridView::CellColourChanged(int cell) {
  ApplyCellLook(cell);
}

void GridView::CellShadeChanged(int cell) {
  ApplyCellLook(cell);
}

// The text colour says where the value came from; it stays the same on the shade behind it and
// when the value is selected.
// The notes are drawn in the placeholder colour; the style draws the frame from the window colour.
void GridView::ApplyCellLook(int cell) {
  CellEdit* edit = Cell(cell);
  const Look look = CurrentLook();
  const QColor text = ToQColor(CellColourRgb(form_.board().CellColourOf(cell), look));
  // Starts from the cell's present palette, so roles not named here keep their colours, and sets
  // the result once at the end.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, ToQColor(CellShadeRgb(form_.board().ShadeOf(cell), look)));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Highlight, ToQColor(CellShadeRgb(CellShade::Selected, look)));
  palette.setColor(QPalette::HighlightedText, text);
  palette.setColor(QPalette::PlaceholderText, ToQColor(NoteRgb(look)));
  palette.setColor(QPalette::Window, CellFrameBase(look));
  edit->setPalette(palette);
  edit->SetMarkColours(ToQColor(FocusFrameRgb(look, false)), ToQColor(FocusFrameRgb(look, true)),
                       ToQColor(MistakeMarkRgb(look)));
  // The mistake look: the tint (the shade) and the mark over it.
  edit->SetMistake(form_.board().ShadeOf(cell) == CellShade::Mistake);
  edit->SetOutline(form_.board().IsOutlined(cell));
}

void GridView::CellNotesChanged(int cell) {
  CellEdit* edit = Cell(cell);
  const CandidateSet notes = form_.board().NotesOf(cell);
  edit->SetNotes(notes.Bits(), form_.board().Geo().boxSide);
  // The same notes in words for screen readers: 1 and 4 give "notes 1 4". Without notes the
  // description is set to empty, which clears the old one.
  QString description;
  if (!notes.IsEmpty()) {
    description = "notes";
    for (char symbol : notes.Text())
      description += QString(" ") + QChar(symbol);
  }
  edit->setAccessibleDescription(description);
}

void GridView::PlayStateChanged() {
  emit playStateChanged();
}

void GridView::GameChanged(const SessionNews& news) {
  emit gameChanged(news);
}

void GridView::RowLabelChanged(int row) {
  RowLabel(row)->setText(QString::fromStdString(form_.board().RowLabel(row)));
}

void GridView::ColumnLabelChanged(int column) {
  ColumnLabel(column)->setText(Vertical(form_.board().ColumnLabel(column)));
}

void GridView::LevelLabelChanged() {
  levelLabel_->setText(QString::fromStdString(form_.board().LevelLabel()));
}

void GridView::FocusMoved(int cell) {
  // The cell must be from 1 to the last one: 0 would give the null entry, and a number past the
  // end makes at() throw.
  Cell(cell)->setFocus(Qt::OtherFocusReason);
}

}  // namespace vadivu
