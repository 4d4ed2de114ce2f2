#pragma once
// The modal boxes and the file-open dialog of the program go through this
// interface, so that tests can answer them without a person at the screen.

#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

namespace quillet
{

class Dialogs
{
public:
    virtual ~Dialogs();

    // A box with a single OK button; lines of the text may end in CR LF or CR.
    virtual void message(const QString& caption, const QString& text, QMessageBox::Icon icon) = 0;

    // The chosen file's full path, or nothing when the user cancels. The filter
    // is in Qt's form ("ltx (*.ltx);;All (*)").
    virtual std::optional<QString> openFile(
        const QString& title, const QString& filter, const QString& folder, const QString& fileName)
        = 0;
};

// The real boxes, owned by the given window (none for the information box).
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget* owner = nullptr);
    void setOwner(QWidget* owner) { owner_ = owner; }

    void message(const QString& caption, const QString& text, QMessageBox::Icon icon) override;
    std::optional<QString> openFile(
        const QString& title, const QString& filter, const QString& folder, const QString& fileName) override;

private:
    QWidget* owner_;
};

} // namespace quillet
