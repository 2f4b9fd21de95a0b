// Copyright The Vorn Authors.
// Offset bookkeeping for text transformations: how positions in a source
// string map to positions in a string made from it.

#ifndef BASE_STRINGS_UTF_OFFSET_STRING_CONVERSIONS_H_
#define BASE_STRINGS_UTF_OFFSET_STRING_CONVERSIONS_H_

#include <stddef.h>

#include <string>
#include <string_view>
#include <vector>

namespace base {

class OffsetAdjuster {
 public:
  // One changed stretch: |original_length| units at |original_offset| in the
  // source became |output_length| units in the output.
  struct Adjustment {
    Adjustment(size_t original_offset,
               size_t original_length,
               size_t output_length);

    bool operator==(const Adjustment& other) const = default;

    size_t original_offset;
    size_t original_length;
    size_t output_length;
  };
  // Sorted by |original_offset|, not overlapping.
  using Adjustments = std::vector<Adjustment>;

  // Maps source offsets to output offsets. An offset strictly inside a
  // changed stretch (after its first unit) becomes npos, as does any offset
  // beyond |limit|; npos stays npos.
  static void AdjustOffsets(const Adjustments& adjustments,
                            std::vector<size_t>* offsets_for_adjustment,
                            size_t limit = std::u16string::npos);
  static void AdjustOffset(const Adjustments& adjustments,
                           size_t* offset,
                           size_t limit = std::u16string::npos);

  // The inverse: output offsets to source offsets, npos for an offset inside
  // a changed stretch's output.
  static void UnadjustOffsets(const Adjustments& adjustments,
                              std::vector<size_t>* offsets_for_unadjustment);
  static void UnadjustOffset(const Adjustments& adjustments, size_t* offset);

  // Given |first_adjustments| (source -> intermediate) and
  // |adjustments_on_adjusted_string| (intermediate -> output), replaces the
  // latter by the adjustments from the source straight to the output.
  static void MergeSequentialAdjustments(
      const Adjustments& first_adjustments,
      Adjustments* adjustments_on_adjusted_string);
};

// UTF-8 to UTF-16, recording one adjustment per character whose length
// changes. Returns false when the input was not well-formed.
bool UTF8ToUTF16WithAdjustments(const char* src,
                                size_t src_len,
                                std::u16string* output,
                                OffsetAdjuster::Adjustments* adjustments);
std::u16string UTF8ToUTF16WithAdjustments(
    std::string_view utf8,
    OffsetAdjuster::Adjustments* adjustments);
std::u16string UTF8ToUTF16AndAdjustOffsets(
    std::string_view utf8,
    std::vector<size_t>* offsets_for_adjustment);
std::string UTF16ToUTF8AndAdjustOffsets(
    std::u16string_view utf16,
    std::vector<size_t>* offsets_for_adjustment);

}  // namespace base

#endif  // BASE_STRINGS_UTF_OFFSET_STRING_CONVERSIONS_H_
