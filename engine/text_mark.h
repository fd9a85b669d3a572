/*
 * The macro yields its text alone; the context vanishes in preprocessing.
 */
#pragma once

#define KORVESTA_TEXT(context, text) text
