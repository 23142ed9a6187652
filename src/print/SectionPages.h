#pragma once

#include "codeplug/ChannelTable.h"
#include "codeplug/RadioImage.h"
#include "print/PageWriter.h"

#include <span>

// The body of each kind of report page: the section title and everything
// below it, except the rules and the footer every page shares.

void layoutDtmfPage(PageWriter& page, const RadioImage& image);
void layoutMskPage(PageWriter& page, const RadioImage& image);
void layoutOptionalPage(PageWriter& page, const RadioImage& image);
void layoutTwoToneDecodePage(PageWriter& page, const RadioImage& image);
void layoutTwoToneEncodePage(PageWriter& page, const RadioImage& image);

// Channel page `pageNumber` (1-based) of the channel section: the filled
// grid rows between its two page breaks. `rows[i]` is grid row i + 1; the
// PTT ID and optional-signal lines come from the channel's record.
void layoutChannelPage(PageWriter& page, const RadioImage& image, std::span<const ChannelTexts> rows, int pageNumber);

// Texts of a channel's optional signal (record bytes +12 and +14).
QString signalKindText(std::uint8_t kind, bool chinese);
QString signalText(std::uint8_t kind, std::uint8_t number, bool chinese);
