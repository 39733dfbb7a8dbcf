#pragma once
// A date or a time typed into the calendar bar and not yet taken (no Enter, the field
// not left) when the user acts on the chart otherwise: a step button, "Stop", another
// kind of chart. The bar takes the typed moment first, or refuses it with its message,
// so that the action starts from the moment on screen; its value is read before a
// changed text of the chart is asked about, so that the answer goes on to it.
#include <string>

namespace TypedMoment {

// What a field holds: what it showed of the chart, a date or time to take, or a text
// its own check refuses.
enum class Field { Shown, Take, Refuse };
// shown: the field's text when it last showed the chart; typed: its text now; problem:
// the field's own check of that text (empty when it is a date or a time).
Field Judge(const std::string& shown, const std::string& typed, const std::string& problem);

// What dealing with the typed fields came to: nothing typed, the chart moved to the
// typed moment, the typed text refused, or the chart kept where it was because the user
// kept a changed text ("Abbrechen").
enum class Outcome { Nothing, Taken, Refused, Kept };

// Whether the bar's typed fields are taken before the command acts: before every command,
// from any menu, bar or key, but those that work on a text where the user writes (the
// clipboard, undo, the text's formats and its saving), which would otherwise take a moment
// half typed into the field they edit. formatsText: the command is one of the text's
// formats (their numbers are the text editor's).
bool TakenBefore(int command, bool formatsText = false);
// Whether the command acts once the typed fields were dealt with. After a kept text it
// would ask the same question again; only "Pause", which moves nothing, goes on.
bool CommandGoesOn(int command, Outcome outcome);

}  // namespace TypedMoment
