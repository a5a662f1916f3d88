#pragma once
// The assistant's page commands that this build answers: the stop of the
// engine and the natural-voice reading, which this desktop build does not have.

#include "commandes/requete.hpp"

namespace kavelo::app {

// Reading aloud with a natural voice: nothing to hold on this build.
struct EtatVoixNaturelle {};

// Answers null once the library and its servers are stopped; the wait runs
// on the blocking pool, never on the caller's thread.
void arreter_assistant(RequetePage requete);

// Asks the assistant: progress on the channel `auFil`, then the checked answer.
void demander(RequetePage requete);

void voix_naturelle(RequetePage requete);
void parler_voix_naturelle(RequetePage requete);
void taire_voix_naturelle(RequetePage requete);
void session_lecture_systeme(RequetePage requete);

}  // namespace kavelo::app
