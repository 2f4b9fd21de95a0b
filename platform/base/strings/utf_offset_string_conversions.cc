// Copyright The Vorn Authors.

#include "base/strings/utf_offset_string_conversions.h"

#include "base/strings/utf_string_conversion_utils.h"

namespace base {

OffsetAdjuster::Adjustment::Adjustment(size_t original_offset,
                                       size_t original_length,
                                       size_t output_length)
    : original_offset(original_offset),
      original_length(original_length),
      output_length(output_length) {}

// static
void OffsetAdjuster::AdjustOffsets(const Adjustments& adjustments,
                                   std::vector<size_t>* offsets_for_adjustment,
                                   size_t limit) {
  for (size_t& offset : *offsets_for_adjustment)
    AdjustOffset(adjustments, &offset, limit);
}

// static
void OffsetAdjuster::AdjustOffset(const Adjustments& adjustments,
                                  size_t* offset,
                                  size_t limit) {
  if (*offset == std::u16string::npos)
    return;
  size_t removed = 0;
  size_t added = 0;
  for (const Adjustment& adjustment : adjustments) {
    // The first unit of a stretch maps to the start of its output.
    if (*offset <= adjustment.original_offset)
      break;
    if (*offset < adjustment.original_offset + adjustment.original_length) {
      *offset = std::u16string::npos;
      return;
    }
    removed += adjustment.original_length;
    added += adjustment.output_length;
  }
  *offset = *offset + added - removed;
  if (*offset > limit)
    *offset = std::u16string::npos;
}

// static
void OffsetAdjuster::UnadjustOffsets(
    const Adjustments& adjustments,
    std::vector<size_t>* offsets_for_unadjustment) {
  for (size_t& offset : *offsets_for_unadjustment)
    UnadjustOffset(adjustments, &offset);
}

// static
void OffsetAdjuster::UnadjustOffset(const Adjustments& adjustments,
                                    size_t* offset) {
  if (*offset == std::u16string::npos)
    return;
  // |removed| - |added| is how far the output has moved left of the source
  // at the current stretch.
  size_t removed = 0;
  size_t added = 0;
  for (const Adjustment& adjustment : adjustments) {
    const size_t output_start = adjustment.original_offset + added - removed;
    if (*offset <= output_start)
      break;
    if (*offset < output_start + adjustment.output_length) {
      *offset = std::u16string::npos;
      return;
    }
    removed += adjustment.original_length;
    added += adjustment.output_length;
  }
  *offset = *offset + removed - added;
}

// static
void OffsetAdjuster::MergeSequentialAdjustments(
    const Adjustments& first_adjustments,
    Adjustments* adjustments_on_adjusted_string) {
  // Walk both lists in source order. |shift| is how many source units the
  // first list has removed (net) before the current point, which turns an
  // intermediate offset into a source offset. A first-list stretch that
  // starts inside a second-list stretch is folded into it: the merged
  // stretch then covers the source units that became the intermediate ones.
  Adjustments merged;
  merged.reserve(first_adjustments.size() +
                 adjustments_on_adjusted_string->size());
  auto first = first_adjustments.begin();
  size_t shift = 0;
  for (Adjustment second : *adjustments_on_adjusted_string) {
    // Net source growth folded into |second| so far; applied to |shift|
    // once |second| is done.
    size_t folded = 0;
    while (first != first_adjustments.end()) {
      const size_t second_start = second.original_offset + shift;
      const size_t second_end = second_start + second.original_length;
      if (second_end <= first->original_offset)
        break;  // |second| lies wholly before |first|.
      if (first->original_offset < second_start) {
        // |first| lies before |second|: it passes through unchanged.
        merged.push_back(*first);
        shift += first->original_length - first->output_length;
        ++first;
        continue;
      }
      // |first| starts inside |second|.
      const size_t growth = first->original_length - first->output_length;
      second.original_length += growth;
      folded += growth;
      ++first;
    }
    second.original_offset += shift;
    shift += folded;
    merged.push_back(second);
  }
  merged.insert(merged.end(), first, first_adjustments.end());
  *adjustments_on_adjusted_string = std::move(merged);
}

bool UTF8ToUTF16WithAdjustments(const char* src,
                                size_t src_len,
                                std::u16string* output,
                                OffsetAdjuster::Adjustments* adjustments) {
  output->clear();
  output->reserve(src_len);
  if (adjustments)
    adjustments->clear();
  bool success = true;
  for (size_t i = 0; i < src_len; ++i) {
    if (static_cast<unsigned char>(src[i]) < 0x80) {
      output->push_back(static_cast<char16_t>(src[i]));
      continue;
    }
    const size_t start = i;
    base_icu::UChar32 code_point;
    if (!ReadUnicodeCharacter(src, src_len, &i, &code_point))
      success = false;
    const size_t written = WriteUnicodeCharacter(code_point, output);
    const size_t read = i - start + 1;
    if (adjustments && read != written)
      adjustments->emplace_back(start, read, written);
  }
  return success;
}

std::u16string UTF8ToUTF16WithAdjustments(
    std::string_view utf8,
    OffsetAdjuster::Adjustments* adjustments) {
  std::u16string result;
  UTF8ToUTF16WithAdjustments(utf8.data(), utf8.size(), &result, adjustments);
  return result;
}

std::u16string UTF8ToUTF16AndAdjustOffsets(
    std::string_view utf8,
    std::vector<size_t>* offsets_for_adjustment) {
  OffsetAdjuster::Adjustments adjustments;
  std::u16string result = UTF8ToUTF16WithAdjustments(utf8, &adjustments);
  OffsetAdjuster::AdjustOffsets(adjustments, offsets_for_adjustment,
                                result.size());
  return result;
}

std::string UTF16ToUTF8AndAdjustOffsets(
    std::u16string_view utf16,
    std::vector<size_t>* offsets_for_adjustment) {
  std::string result;
  result.reserve(utf16.size());
  OffsetAdjuster::Adjustments adjustments;
  for (size_t i = 0; i < utf16.size(); ++i) {
    if (utf16[i] < 0x80) {
      result.push_back(static_cast<char>(utf16[i]));
      continue;
    }
    const size_t start = i;
    base_icu::UChar32 code_point;
    ReadUnicodeCharacter(utf16.data(), utf16.size(), &i, &code_point);
    const size_t written = WriteUnicodeCharacter(code_point, &result);
    const size_t read = i - start + 1;
    if (read != written)
      adjustments.emplace_back(start, read, written);
  }
  OffsetAdjuster::AdjustOffsets(adjustments, offsets_for_adjustment,
                                result.size());
  return result;
}

}  // namespace base
