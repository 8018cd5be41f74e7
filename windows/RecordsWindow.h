#pragma once

#include "settings/RecordStore.h"
#include "widgets/FramedWindow.h"

#include <QLabel>
#include <QTreeWidget>

namespace zibpanel {
class ZibPanel;
}

namespace orbivane {

// The records window: one row per style and grid with the best time, its steps, the fewest
// steps and the day, the latest played sizes on top; "Effacer" clears them all. Esc closes
// it as its "x" does.
class RecordsWindow : public FramedWindow {
public:
    RecordsWindow(QWidget& owner, const General& general, RecordStore records);

    QTreeWidget* list() const { return List_; }
    // "Aucun record", shown in place of an empty list.
    QLabel* emptyText() const { return Empty_; }
    ZibBttn* clearButton() const { return CmdEffacer_; }
    ZibBttn* closeButton() const { return CmdFermer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPanel();
    void buildList();
    void fill();
    // Each column as wide as its heading and its widest text.
    void fitColumns(const std::vector<KeptRecord>& records);
    void clearAll();

    RecordStore records_;
    ZibBttn* CmdFermer_;
    ZibBttn* CmdEffacer_ = nullptr;
    zibpanel::ZibPanel* FondRecords_ = nullptr;
    QTreeWidget* List_ = nullptr;
    QLabel* Empty_ = nullptr;
};

} // namespace orbivane
