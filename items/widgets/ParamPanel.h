#pragma once
// The block of labels and fields that shows the selected item's parameters:
// for each writable parameter a read-only current value and an editable new
// value. Built from a category's PanelDescriptor.
//
// The page in front at start shows its panel before its first paint:
// its fields are then light stand-ins that look as the fields will
// (FieldFace), made real line edits on the next turn of the event loop after
// that paint, or at once when anything asks for them or the user presses a
// key or a mouse button first.

#include "core/TData.h"
#include "items/widgets/PanelDescriptor.h"

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

namespace quillet
{

class FieldFace;
class GridScale;

class ParamPanel : public QWidget
{
    Q_OBJECT
public:
    // currentOrder: the edit index of each current-value data point, in data
    // point order (the summary table's column order).
    enum class FieldsMade { AtOnce, AfterFirstPaint };
    ParamPanel(const PanelDescriptor& descriptor, std::vector<int> currentOrder, QWidget* page,
        FieldsMade fieldsMade = FieldsMade::AtOnce);
    ~ParamPanel() override;

    // Whether the fields are still painted by the panel, not yet made.
    bool fieldsPending() const { return !pendingFields_.empty(); }

    // Input 0: a (channel, value) chain; the value goes to the channel's control.
    // A value the item inherits carries two more links, the section it comes
    // from and that section's file: its current-value field shows it in grey
    // italics and says where it comes from in its tool-tip.
    void showValue(const TData& chain);
    // The same for a value whose source (channel or panel input) is already known.
    void showOnInput(int source, const TData& value);
    // Input 1: empties the new-value fields, except those marked as unstorable.
    void clearNewValues();

    int editCount() const { return static_cast<int>(newFields_.size()); }
    // K, the data points of a summary-table row; a parameter only some games
    // have is not among them.
    int currentCount() const { return static_cast<int>(currentOrder_.size()); }
    // Data points 0 … K−1: the current values in data point order.
    QString currentValue(int dataPoint) const;
    // Data points K … 2K−1: the typed new value of edit index e.
    QString newValue(int editIndex) const;
    // Where the current value of a data point comes from when the item only
    // inherits it ("унаследовано из [section] (file)"); empty for its own.
    QString inheritedFrom(int dataPoint) const;

    // A typed value that cannot be written to the game's files: the field keeps
    // its text, gets a red frame and says why, until its text is edited.
    void markUnstorable(int editIndex, QChar character);
    // The same for another reason, given as the field's tool-tip.
    void markUnstorable(int editIndex, const QString& reason);
    void unmarkAll();
    bool isMarkedUnstorable(int editIndex) const;

    // What a game other than the first changes: a caption (found by its text
    // in the panel table) says something else; the parameter of an edit index
    // the game does not read is disabled with the reason as its tool-tip.
    void setCaption(const QString& designText, const QString& text, const QString& hint);
    void disableEdit(int editIndex, const QString& reason);

    // While one of these lives, a value label takes each text at once but is
    // sized to it only when the last one ends: a page that reads many items
    // in one go ("Вставить все") shows only the last of them, and sizing a
    // label lays its text out.
    class LabelSizesHeld
    {
    public:
        explicit LabelSizesHeld(ParamPanel& panel);
        ~LabelSizesHeld();
        LabelSizesHeld(const LabelSizesHeld&) = delete;
        LabelSizesHeld& operator=(const LabelSizesHeld&) = delete;

    private:
        ParamPanel& panel_;
    };

    // These make the fields first where they are still pending.
    QLineEdit* newValueField(int editIndex) const { return withFields().newFields_.at(editIndex); }
    QLineEdit* currentValueField(int editIndex) const { return withFields().currentFields_.at(editIndex); }
    // Every control that joins the page's tab chain, with its tab order.
    const std::vector<std::pair<int, QWidget*>>& tabStops() const { return withFields().tabStops_; }

signals:
    // Output 0: (0 width | 1 height | 2 left | 3 top, pixels) for the icon box.
    void rectanglePart(const quillet::TData& part);
    // Output 1: the full icon name of the item (outfits).
    void fullIconName(const quillet::TData& name);
    // The pending fields have been made (their tab stops are known now).
    void fieldsMade();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A field not made yet; its face holds what it is to show.
    struct PendingField {
        const PanelControlSpec* spec;
        FieldFace* face;
    };

    void build(const PanelControlSpec& spec);
    QWidget* makeControl(const PanelControlSpec& spec);
    void enrol(const PanelControlSpec& spec, QWidget* control);
    void makeFields();
    FieldFace* makeFace(const PanelControlSpec& spec);
    const ParamPanel& withFields() const;
    const PendingField* pendingField(PanelControl kind, int editIndex) const;
    void showText(int source, const QString& text, const QString& inheritedFrom);
    void showInherited(QLineEdit* field, const QString& inheritedFrom);
    void setMarked(int editIndex, bool marked);
    void makeRoomAfter(QLabel* label);
    void showLabelText(QLabel* label, const QString& text);
    void sizeLabel(QLabel* label);
    void sizeHeldLabels();

    const PanelDescriptor& descriptor_;
    GridScale* gridScale_;
    std::vector<std::pair<int, QWidget*>> sourceControls_; // (source, label or field)
    std::vector<QLineEdit*> currentFields_; // by edit index
    std::vector<QLineEdit*> newFields_; // by edit index
    std::map<const QLineEdit*, QString> currentFieldHints_; // restored when a value is the item's own
    std::map<const QLineEdit*, QString> inheritedFrom_; // current fields showing an inherited value
    std::vector<int> currentOrder_;
    std::vector<bool> marked_;
    std::vector<QString> newFieldHints_; // restored when a mark goes
    std::vector<std::pair<int, QWidget*>> tabStops_;
    std::vector<std::pair<QString, QLabel*>> captions_; // (text of the table, label)
    std::vector<std::pair<int, QWidget*>> rowControls_; // (edit index, field)
    // The size each value label took for each text it showed, in the font
    // it had: an item picked again sizes its labels without laying their
    // texts out.
    struct LabelSizes {
        QFont font;
        QHash<QString, QSize> sizes;
    };
    std::map<const QLabel*, LabelSizes> labelSizes_;
    int labelSizeHolds_ = 0;
    std::vector<QLabel*> unsizedLabels_; // new text, sized when the holds end
    std::vector<PendingField> pendingFields_; // in the descriptor's order
    bool makingScheduled_ = false;
};

} // namespace quillet
