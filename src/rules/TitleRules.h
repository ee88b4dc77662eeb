#pragma once

// What the titles of an era bring: the leaders of the money earned and of each good delivered. The client shows these
// amounts and the server pays them.

/// The prestige of a title's first place in an era from 0: the title's own prestige times the era's number.
int titleBasePrestige(int titlePrestige, int era);
/// What a place from 1 earns: all of the base, a half, a fifth, and nothing below the third.
int titlePlacePrestige(int basePrestige, int place);
/// What the first place earns on top when its holder held the title before: `defendingPercent` of the base.
int titleDefendingBonus(int basePrestige, int defendingPercent, bool defended);
