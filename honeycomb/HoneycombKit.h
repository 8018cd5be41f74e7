/*
 * Declares the honeycomb StyleKit: its fixed identity values (style, stored letter 'N', tool name,
 * caption, menu place 0) are inline, while geometry, drawing and walk keys are defined in
 * HoneycombKit.cpp.
 */
#pragma once

#include "render/Translatable.h"

#include "render/StyleKit.h"

namespace orbivane {

// The honeycomb style: hexagonal cells, walked with Home, Page Up, End, Page Down, Up and
// Down (or the keypad's 7, 9, 1, 3, 8, 2).
class HoneycombKit final : public StyleKit {
public:
    MazeStyle style() const override { return MazeStyle::Honeycomb; }
    char storedLetter() const override { return 'N'; }
    std::string_view toolName() const override { return "honeycomb"; }
    // QT_TRANSLATE_NOOP only marks the caption for translation in the StyleKit context and returns
    // the source text unchanged.
    std::string_view menuCaption() const override { return QT_TRANSLATE_NOOP("StyleKit", "Nid d'abeilles"); }
    int menuPlace() const override { return 0; }
    double modelWidth(const GridDims& dims, double hedgeThickness) const override;
    double modelDepth(const GridDims& dims, double hedgeThickness) const override;
    std::unique_ptr<StyleDriver> makeDriver() const override;
    void replayPath(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims, double hedgeThickness,
                    bool exitReached) const override;
    void drawSolution(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims,
                      double hedgeThickness) const override;
    WalkKeyMeaning walkKey(int virtualKey) const override;
    StepTable steps() const override;
    GridCell startCell() const override;
    GridCell exitCell(const GridDims& dims) const override;
    GridCell cellPitch() const override;
    ModelXY startCentre(double hedgeThickness) const override;
    ModelXY stepCentre(ModelXY from, int dx, int dy) const override;
};

} // namespace orbivane
