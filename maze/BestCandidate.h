#pragma once

#include "maze/DigitGenerator.h"
#include "maze/MazeCarver.h"

namespace orbivane {

// The chooser's rule: among the candidates whose route visits at least a third of the cells,
// the lowest score wins, then the longer route; on a full tie the earlier candidate stays.
// With no qualifying candidate the first candidate's digits are kept. Each worker of a
// parallel choice keeps its own, and merging them gives what one pass in order would.
class BestCandidate {
public:
    BestCandidate(const Digits& first, int cellCount, int scoreFactor)
        : digits_(first), cellCount_(cellCount), score_(scoreFactor * cellCount + 1)
    {
    }

    // The candidate of counter step index; one worker offers its candidates in rising order.
    void offer(const Digits& digits, SolveResult result, long long index = 0)
    {
        if (3 * result.length < cellCount_)
            return;
        if (result.score < score_ || (result.score == score_ && result.length > length_)) {
            score_ = result.score;
            length_ = result.length;
            digits_ = digits;
            index_ = index;
        }
    }

    // Takes the other's choice when it wins, a full tie going to the lower index.
    void merge(const BestCandidate& other)
    {
        if (other.index_ < 0)
            return;
        const bool better = index_ < 0 || other.score_ < score_ ||
                            (other.score_ == score_ && (other.length_ > length_ ||
                                                        (other.length_ == length_ && other.index_ < index_)));
        if (better)
            *this = other;
    }

    const Digits& digits() const { return digits_; }

private:
    Digits digits_;
    int cellCount_;
    int score_;
    int length_ = 0;
    long long index_ = -1; // none qualified yet
};

} // namespace orbivane
