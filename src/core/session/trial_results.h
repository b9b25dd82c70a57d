// The results strip under the input area: the check of the beam as the input
// area shows it (a trial through the session's check, nothing stored), in the
// figures of the check window, or the box the check waits for.
#pragma once

#include <string>

#include "draft/beam_draft.h"

namespace zolk {

class ProjectSession;

struct TrialResults {
    bool ready = false;      // figures of the input as shown
    std::string waitingFor;  // not ready: the box (or load line) the check waits for
    std::string sigmaRatio, tauRatio, delta, spanRatio;  // "0.512", "0.123", "1.234cm", "L/583.2"
    bool ok = false;
    std::string governing;  // for a member: the case that governs ("長期", "地震時＋", "地震時－")

    // One line, for the strip's screen-reader value and its tooltip.
    std::string Text() const;
    bool operator==(const TrialResults&) const = default;
};

// The trial check of `input` in `session`.
TrialResults TrialResultsOf(const ProjectSession& session, const BeamDraft& input);

// The box the whole-input check's `code` points at, as the input area captions it.
std::string BoxOfInputCode(int code, const BeamDraft& input);

}  // namespace zolk
