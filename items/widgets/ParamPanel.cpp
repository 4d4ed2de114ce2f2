/*
 * Builds a panel's controls from its table and keeps them showing the values sent to it. Fields
 * may start as painted faces in pendingFields_, which makeFields() swaps for line edits once;
 * methods that change a field's look or clear it call that first, while the getters read whichever
 * of the two stands there. Values enter through showValue(), which routes them by channel, and
 * showText() hands them to the controls of that source. New fields, their hints and their marks
 * are all indexed by the edit index.
 */
#include "items/widgets/ParamPanel.h"

#include "items/widgets/EmboldenedLabel.h"
#include "items/widgets/FieldFace.h"
#include "items/widgets/GridScale.h"
#include "items/widgets/LineEditFace.h"
#include "items/widgets/OneLineLabel.h"
#include "items/widgets/QtText.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace quillet
{

namespace
{

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Labels size themselves to their caption, as the fields' texts change.
void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// As QLineEdit::setText leaves a field: the cursor after the text and nothing
// selected. A value the field shows already (many items share one) is not
// laid out again.
void showReadOnlyText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        return field->setText(text);
    if (field->hasSelectedText())
        field->deselect();
    // The text can be the same while a click has moved the cursor, and a long value would stay
    // scrolled to that place.
    if (field->cursorPosition() != text.size())
        field->setCursorPosition(static_cast<int>(text.size()));
}

} // namespace

ParamPanel::ParamPanel(
    const PanelDescriptor& descriptor, std::vector<int> currentOrder, QWidget* page, FieldsMade fieldsMade)
    : QWidget(page)
    , descriptor_(descriptor)
    , gridScale_(new GridScale(this))
    , currentOrder_(std::move(currentOrder))
{
    setGeometry(descriptor.geometry);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    const bool fieldsLater = fieldsMade == FieldsMade::AfterFirstPaint && paintsLineEditFaces(*this);
    // A pending field keeps a pointer to its spec, so the descriptor's controls must stay in place
    // until makeFields() has run.
    for (const PanelControlSpec& spec : descriptor.controls) {
        const bool field = spec.kind == PanelControl::CurrentField || spec.kind == PanelControl::NewField;
        if (field && fieldsLater)
            pendingFields_.push_back({ &spec, makeFace(spec) });
        else
            build(spec);
    }
    // The fields' slots exist from the start, made or not.
    for (const PendingField& pending : pendingFields_) {
        auto& fields = pending.spec->kind == PanelControl::CurrentField ? currentFields_ : newFields_;
        if (pending.spec->editIndex >= 0 && fields.size() <= static_cast<size_t>(pending.spec->editIndex))
            fields.resize(pending.spec->editIndex + 1, nullptr);
    }
    // setMarked() reads these vectors without a range check, so they are sized only now, when the
    // slots of the pending fields are counted in as well.
    marked_.assign(newFields_.size(), false);
    newFieldHints_.resize(newFields_.size());
    connect(gridScale_, &GridScale::scaled, this, &ParamPanel::rectanglePart);
    // A key or a button pressed anywhere before the fields are made makes
    // them first: the focus, the tab chain and the click find them.
    if (!pendingFields_.empty())
        QCoreApplication::instance()->installEventFilter(this);
}

ParamPanel::~ParamPanel()
{
    // makeFields() empties the list and removes the filter itself, so a list with entries means
    // the filter is still installed.
    if (!pendingFields_.empty())
        QCoreApplication::instance()->removeEventFilter(this);
}

void ParamPanel::build(const PanelControlSpec& spec)
{
    enrol(spec, makeControl(spec));
}

// Makes the widget alone and, for a field, files it under its edit index; enrol() does the
// bookkeeping all kinds share. The constructor and makeFields() both come through here, so a field
// is set up the same way early or late.
QWidget* ParamPanel::makeControl(const PanelControlSpec& spec)
{
    const QString text = fromUtf8(spec.text);
    switch (spec.kind) {
    case PanelControl::Caption:
    case PanelControl::ValueLabel: {
        // Headings keep the regular font and are drawn emboldened.
        QLabel* label = spec.bold ? new EmboldenedLabel(this) : new OneLineLabel(this);
        label->move(spec.geometry.topLeft());
        label->setAlignment(spec.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        setLabelText(label, text);
        return label;
    }
    case PanelControl::Button: {
        auto* button = new QPushButton(text, this);
        button->setGeometry(spec.geometry);
        button->setEnabled(false);
        return button;
    }
    case PanelControl::CurrentField:
    case PanelControl::NewField:
        break;
    }
    auto* field = new QLineEdit(text, this);
    field->setGeometry(spec.geometry);
    field->setAlignment(Qt::AlignCenter);
    if (spec.kind == PanelControl::CurrentField) {
        field->setReadOnly(true);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, kReadOnlyFieldBase);
        field->setPalette(palette);
    }
    if (spec.editIndex >= 0) {
        auto& fields = spec.kind == PanelControl::CurrentField ? currentFields_ : newFields_;
        // Index 5 on an empty vector makes six slots; the skipped ones stay null until their own
        // spec comes.
        if (fields.size() <= static_cast<size_t>(spec.editIndex))
            fields.resize(spec.editIndex + 1, nullptr);
        fields[spec.editIndex] = field;
    }
    if (spec.kind == PanelControl::NewField) {
        // A new field must have an edit index of 0 or more, as its hint is stored by it without
        // the check above. The lambda takes a copy of the number and so needs no spec later.
        const int editIndex = spec.editIndex;
        if (newFieldHints_.size() <= static_cast<size_t>(editIndex))
            newFieldHints_.resize(editIndex + 1);
        newFieldHints_[editIndex] = fromUtf8(spec.hint);
        // textEdited comes from the user's typing and not from setText() or clear(), so a mark
        // outlasts changes made by the program.
        connect(field, &QLineEdit::textEdited, this, [this, editIndex] { setMarked(editIndex, false); });
    }
    // Left out of the tab chain, the field can still be clicked, to select and copy its text.
    if (spec.tabOrder == 0)
        field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

void ParamPanel::enrol(const PanelControlSpec& spec, QWidget* control)
{
    if (spec.hint)
        control->setToolTip(fromUtf8(spec.hint));
    // showInherited() replaces the tooltip by the origin of a value and takes the table's hint
    // from here to put it back.
    if (spec.kind == PanelControl::CurrentField)
        currentFieldHints_[static_cast<QLineEdit*>(control)] = fromUtf8(spec.hint);
    // Kept under the table's text, so setCaption() finds the label even after its caption has been
    // changed.
    if (spec.kind == PanelControl::Caption)
        captions_.emplace_back(fromUtf8(spec.text), static_cast<QLabel*>(control));
    if (spec.editIndex >= 0)
        rowControls_.emplace_back(spec.editIndex, control);
    if (spec.tabOrder != 0)
        tabStops_.emplace_back(spec.tabOrder, control);
    if (spec.source >= 0)
        sourceControls_.emplace_back(spec.source, control);
}

void ParamPanel::makeFields()
{
    if (pendingFields_.empty())
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    // The list is emptied before the loop, so a call that comes back here while the fields are
    // being made returns at once.
    const std::vector<PendingField> pending = std::move(pendingFields_);
    pendingFields_.clear();
    for (const PendingField& field : pending) {
        auto* made = static_cast<QLineEdit*>(makeControl(*field.spec));
        // In its face's place among the panel's controls: a caption made
        // before it lies under it, one made after it over it.
        made->stackUnder(field.face);
        // This sets the table's hint as the tooltip, so it must come before showInherited(), whose
        // origin text has to replace it.
        enrol(*field.spec, made);
        if (made->isReadOnly()) {
            showReadOnlyText(made, field.face->text());
            showInherited(made, field.face->inheritedFrom());
        } else {
            made->setText(field.face->text());
        }
        // A child made after its parent was shown stays hidden until it is shown itself.
        made->show();
        field.face->handOver(made);
        // The call may come from an event that is on its way to this very face, so the face must
        // live until the event loop runs again.
        field.face->deleteLater();
    }
    // Fires at most once, with all fields in their slots; a panel that built its fields in the
    // constructor never fires it.
    emit fieldsMade();
}

FieldFace* ParamPanel::makeFace(const PanelControlSpec& spec)
{
    auto* face = new FieldFace(spec.geometry, spec.kind == PanelControl::CurrentField, this);
    face->setText(fromUtf8(spec.text), QString());
    // The real fields come once the first paint is out.
    face->painted = [this] {
        // Every face has this callback, but one timer is enough for all of them.
        if (makingScheduled_)
            return;
        makingScheduled_ = true;
        // The zero timer waits for the event loop, so no widgets are made inside a paint event;
        // with the panel as its context it lapses if the panel is gone.
        QTimer::singleShot(0, this, &ParamPanel::makeFields);
    };
    return face;
}

const ParamPanel& ParamPanel::withFields() const
{
    // Making the fields changes nothing they show.
    const_cast<ParamPanel*>(this)->makeFields();
    return *this;
}

// Gives null once the fields are made, and the getters then turn to the line edit. The pointer
// holds only until makeFields() empties the list.
const ParamPanel::PendingField* ParamPanel::pendingField(PanelControl kind, int editIndex) const
{
    for (const PendingField& field : pendingFields_)
        if (field.spec->kind == kind && field.spec->editIndex == editIndex)
            return &field;
    return nullptr;
}

// The filter sits on the application and sees the events of every widget, not just the panel's. It
// swallows none of them: after the fields are made the event goes on to its receiver.
bool ParamPanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::DragEnter:
        makeFields();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ParamPanel::setCaption(const QString& designText, const QString& text, const QString& hint)
{
    for (const auto& [design, label] : captions_)
        if (design == designText) {
            setLabelText(label, text);
            label->setToolTip(hint);
            makeRoomAfter(label);
        }
}

void ParamPanel::makeRoomAfter(QLabel* label)
{
    // A longer caption moves the fields of its row to the right, as far as it
    // reaches over them; the rows of the panels leave that room free.
    const QRect caption = label->geometry();
    // A caption at x 10 and 100 wide has right() 109, so end is 112. A field at 105 overlaps by 7
    // and moves to 112; one at 170 is still under end + 60 = 172 and moves to 177 with it, keeping
    // their distance; one at 180 stays.
    const int end = caption.right() + 3;
    const auto inRow = [&caption, end](const QRect& field) {
        return field.top() <= caption.center().y() && field.bottom() >= caption.center().y()
            && field.left() > caption.left() && field.left() < end + 60;
    };
    int overlap = 0;
    for (const PendingField& pending : pendingFields_)
        if (inRow(pending.spec->geometry))
            overlap = std::max(overlap, end - pending.spec->geometry.left());
    for (QLineEdit* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (inRow(field->geometry()))
            overlap = std::max(overlap, end - field->geometry().left());
    // Both faces and line edits are measured before this point, so a caption that fits does not
    // force the fields to be made early.
    if (overlap <= 0)
        return;
    makeFields();
    for (QLineEdit* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (inRow(field->geometry()))
            field->move(field->x() + overlap, field->y());
}

void ParamPanel::disableEdit(int editIndex, const QString& reason)
{
    makeFields();
    // Only current and new fields carry an edit index in the tables' constructors, so this reaches
    // the fields of the row and not its caption.
    for (const auto& [index, control] : rowControls_)
        if (index == editIndex) {
            control->setEnabled(false);
            control->setToolTip(reason);
            // No value ever comes for it: not even the placeholder stays.
            if (auto* field = qobject_cast<QLineEdit*>(control))
                field->clear();
        }
    // Kept as the hint too, or a later setMarked() that removes a mark would bring the table's
    // hint back in place of the reason.
    if (editIndex >= 0 && editIndex < editCount())
        newFieldHints_[editIndex] = reason;
}

void ParamPanel::showValue(const TData& chain)
{
    // The chain holds the channel, the value and, for an inherited value, the origin's name and
    // file; rest() drops the channel and leaves the others behind the value. With gridSource 12,
    // channels 12 to 15 become counts 0 to 3.
    const int channel = chain.toInteger();
    const TData value = chain.rest();
    const int grid = descriptor_.gridSource;
    if (grid >= 0 && channel >= grid && channel < grid + 4)
        gridScale_->setCount(channel - grid, value);
    else if (channel == descriptor_.fullIconSource)
        emit fullIconName(value);
    else
        showOnInput(channel, value);
}

void ParamPanel::showOnInput(int source, const TData& value)
{
    if (source < 0 || source >= descriptor_.sourceCount)
        return;
    QString text = toQString(value.toText());
    // "ammo_9x18,ammo_9x19" is shown as "9x18,9x19".
    if (source == descriptor_.ammoListSource)
        text.remove(QStringLiteral("ammo_"));
    QString inheritedFrom;
    // No origin behind the value leaves the string empty, which means from here on that the value
    // is the item's own.
    if (const TData origin = value.rest(); !origin.isNull())
        inheritedFrom = QStringLiteral("унаследовано из [%1] (%2)")
                            .arg(toQString(origin.toText()), QFile::decodeName(origin.rest().toText().c_str()));
    showText(source, text, inheritedFrom);
}

void ParamPanel::showText(int source, const QString& text, const QString& inheritedFrom)
{
    // A field is either pending here or enrolled in sourceControls_, so it gets the text once;
    // several controls may share a source.
    for (PendingField& field : pendingFields_)
        if (field.spec->source == source)
            field.face->setText(text, field.spec->kind == PanelControl::CurrentField ? inheritedFrom : QString());
    for (const auto& [controlSource, control] : sourceControls_) {
        if (controlSource != source)
            continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            showLabelText(label, text);
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            if (field->isReadOnly()) {
                showReadOnlyText(field, text);
                showInherited(field, inheritedFrom);
            } else {
                field->setText(text);
            }
        }
    }
}

void ParamPanel::showLabelText(QLabel* label, const QString& text)
{
    // The same value as before (many items share one): the label already
    // has that text and its size.
    if (label->text() == text)
        return;
    label->setText(text);
    if (labelSizeHolds_ == 0)
        return sizeLabel(label);
    // A label that changes three times during a hold is listed once and sized once, for its last
    // text.
    if (std::find(unsizedLabels_.begin(), unsizedLabels_.end(), label) == unsizedLabels_.end())
        unsizedLabels_.push_back(label);
}

void ParamPanel::sizeLabel(QLabel* label)
{
    // Value labels show names and paths of the game's files: a few hundred
    // texts at most, kept as long as the page.
    constexpr qsizetype kMostTexts = 1024;
    // Sizes are remembered per label and text, and hold only for the font they were measured with.
    LabelSizes& known = labelSizes_[label];
    if (known.font != label->font()) {
        known.font = label->font();
        known.sizes.clear();
    }
    if (const auto found = known.sizes.constFind(label->text()); found != known.sizes.cend())
        return label->resize(*found);
    label->adjustSize();
    // A full store starts again from nothing; a forgotten text is simply measured anew.
    if (known.sizes.size() == kMostTexts)
        known.sizes.clear();
    known.sizes.insert(label->text(), label->size());
}

void ParamPanel::sizeHeldLabels()
{
    for (QLabel* label : unsizedLabels_)
        sizeLabel(label);
    unsizedLabels_.clear();
}

ParamPanel::LabelSizesHeld::LabelSizesHeld(ParamPanel& panel)
    : panel_(panel)
{
    // Holds may nest: the count goes 1, 2, 1, 0, and only the last release sizes the labels. The
    // panel must outlive the hold.
    ++panel_.labelSizeHolds_;
}

ParamPanel::LabelSizesHeld::~LabelSizesHeld()
{
    if (--panel_.labelSizeHolds_ == 0)
        panel_.sizeHeldLabels();
}

void ParamPanel::showInherited(QLineEdit* field, const QString& inheritedFrom)
{
    const bool inherited = !inheritedFrom.isEmpty();
    // inheritedFrom_ lists just the fields that now look inherited. The two returns below skip a
    // field whose look is right already, and they also ensure that erase() at the end gets a valid
    // iterator.
    const auto shown = inheritedFrom_.find(field);
    if (inherited && shown != inheritedFrom_.end() && shown->second == inheritedFrom)
        return;
    if (!inherited && shown == inheritedFrom_.end())
        return; // the item's own value, shown as every field starts
    QFont font = field->font();
    font.setItalic(inherited);
    field->setFont(font);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, inherited ? kInheritedValueText : this->palette().color(QPalette::Text));
    field->setPalette(palette);
    field->setToolTip(inherited ? inheritedFrom : currentFieldHints_[field]);
    if (inherited)
        inheritedFrom_[field] = inheritedFrom;
    else
        inheritedFrom_.erase(shown);
}

void ParamPanel::clearNewValues()
{
    makeFields();
    // A marked field keeps its text, so the refused value stays there to be corrected. Each slot
    // is used without a null check, so a table's new fields must number their edit indexes from 0
    // without a gap.
    for (size_t e = 0; e < newFields_.size(); ++e)
        if (!marked_[e])
            newFields_[e]->clear();
}

QString ParamPanel::currentValue(int dataPoint) const
{
    // With an order of 2, 0, 1, data point 0 reads the field of edit index 2. A data point outside
    // the order throws from at().
    const int editIndex = currentOrder_.at(dataPoint);
    if (const PendingField* pending = pendingField(PanelControl::CurrentField, editIndex))
        return pending->face->text();
    return currentFields_.at(editIndex)->text();
}

QString ParamPanel::inheritedFrom(int dataPoint) const
{
    if (const PendingField* pending = pendingField(PanelControl::CurrentField, currentOrder_.at(dataPoint)))
        return pending->face->inheritedFrom();
    const auto found = inheritedFrom_.find(currentFields_.at(currentOrder_.at(dataPoint)));
    return found == inheritedFrom_.end() ? QString() : found->second;
}

// Takes the edit index itself, not a data point, so currentOrder_ plays no part.
QString ParamPanel::newValue(int editIndex) const
{
    if (const PendingField* pending = pendingField(PanelControl::NewField, editIndex))
        return pending->face->text();
    return newFields_.at(editIndex)->text();
}

void ParamPanel::markUnstorable(int editIndex, QChar character)
{
    // The code is padded to four hexadecimal digits: é gives U+00e9.
    markUnstorable(editIndex,
        QStringLiteral(
            "Символ «%1» (U+%2) не может быть записан в файл игры (Windows-1251); значение не сохранено")
            .arg(character)
            .arg(character.unicode(), 4, 16, QLatin1Char('0')));
}

void ParamPanel::markUnstorable(int editIndex, const QString& reason)
{
    makeFields();
    // A field marked before keeps its border and just gets the new reason as its tooltip.
    setMarked(editIndex, true);
    newFields_[editIndex]->setToolTip(reason);
}

void ParamPanel::unmarkAll()
{
    makeFields();
    for (size_t e = 0; e < newFields_.size(); ++e)
        setMarked(static_cast<int>(e), false);
}

bool ParamPanel::isMarkedUnstorable(int editIndex) const
{
    // Needs no fields made: markUnstorable() makes them before it marks, so a pending field is
    // never marked.
    return marked_.at(editIndex);
}

void ParamPanel::setMarked(int editIndex, bool marked)
{
    // This runs at every typed letter, and an unchanged mark must not set the style sheet again.
    if (marked_[editIndex] == marked)
        return;
    marked_[editIndex] = marked;
    QLineEdit* field = newFields_[editIndex];
    field->setStyleSheet(marked ? QStringLiteral("QLineEdit { border: 2px solid red; }") : QString());
    if (!marked)
        field->setToolTip(newFieldHints_[editIndex]);
}

} // namespace quillet
