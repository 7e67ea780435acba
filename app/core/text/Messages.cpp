/*
 * Serves message texts by numeric id, either from an installed language lookup or, when none is
 * installed, from the built-in English table. The lookup sits behind a shared pointer guarded by a
 * mutex. SetMessageLookup swaps it. Each MessageText call copies the pointer under the lock and
 * then works without the lock, so a lookup in progress keeps the function it started with.
 * MessageUtf8 converts MessageText's result for text composed with UTF-8 paths and system error
 * texts.
 */
#include "app/core/text/Messages.h"

#include <memory>
#include <mutex>
#include <utility>

#include <unicode/ustring.h>

#include "app/platform/CodePage.h"

namespace trelio {
namespace {

struct Entry {
  uint16_t id;
  const char16_t* text;
};

// Maps ids to English texts; lookups scan the table in its order, so an id listed twice would
// return its first text.
constexpr Entry kBuiltIn[] = {
    {65072, u"Show"},
    {65073, u"Hide"},
    {65074, u"Add to favorites"},
    {65075, u"Delete from favorites"},
    {65076, u"Are you sure you want to remove item"},
    {65077, u"Name of item not entered"},
    {65078, u"Interval in minutes not entered"},
    {65079, u"URL not entered"},
    {65080, u"This URL already exists in the Index"},
    {65081, u"Are you sure you want to update Index"},
    {65082, u"items"},
    {65083, u"items"},
    {65084, u"Please input the URL below"},
    {65085, u"Are you sure you want to clear Index"},
    {65086, u"Save the item"},
    {65088, u"Enter key press: try to insert the value in the address input field"},
    {65089, u"Interval in minutes"},
    {65090, u"Enter key press: try to detect the interval automatically"},
    {65091, u"Right click: list view options"},
    {65092, u"Double click: refresh list"},
    {65093, u"wait"},
    {65094, u"min."},
    {65095, u"Add new item"},
    {65096, u"New"},
    {65097, u"item"},
    {65098, u"minutes"},
    {65099, u"minute"},
    {65100, u"minutes"},
    {65101, u"Make incompleted"},
    {65102, u"Complete"},
    {65103, u"Browse"},
    {65104, u"is up to date"},
    {65105, u"sorted in descending order by interval"},
    {65106, u"sorted in ascending order by interval"},
    {65107, u"sorted in descending alphabetical order"},
    {65108, u"sorted in ascending alphabetical order"},
    {65109, u"sorted in descending order by total payout"},
    {65110, u"sorted in ascending order by total payout"},
    {65111, u"sorted in descending order by last payout"},
    {65112, u"sorted in ascending order by last payout"},
    {65113, u"sorted in descending order by moving average payout"},
    {65114, u"sorted in ascending order by moving average payout"},
    {65115, u"sorted in descending order by average payout"},
    {65116, u"sorted in ascending order by average payout"},
    {65117, u"Double click: browse next incompleted item"},
    {65118, u"Right click: list view options"},
    {65119,
     u"Address input field position number or its name or special options (\"*\" - use default "
     u"browser; \"-\" - don't insert the value in the address input field; \"?\" - auto detect "
     u"address input field)"},
    {65131, u"version"},
    {65132, u"Your wallet address"},
    {65133, u"Faucets micropayments service"},
    {65134, u"version"},
    {65135, u"available"},
    {64990, u"Cannot open the data folder"},
    {64991, u"Cannot read and write the data folder"},
    {64992, u"Cannot choose the data folder: the per-user application-data folder is not known"},
    {64993, u"Cannot create the data folder"},
    {64994, u"Unknown error"},
    {64995, u"The embedded browser cannot start: its helper program is missing"},
    {65000, u"Not everything could be saved at exit"},
    {65001, u"Try to save again"},
    {65002, u"No ends the program and leaves the files as they are"},
    {65030, u"The program is already running with the data folder"},
    {65031, u"The index cannot be updated: there is no data folder to keep it in"},
    {65032, u"The index cannot be cleared: there is no data folder to keep it in"},
    {65040, u"The server's answer is not an index"},
    {65041, u"Received a web page, not an index"},
    {65042, u"The server's index is larger than 64 MiB"},
    {65043, u"The server's answer was too large"},
    {65044, u"The file does not begin with the header line of an index"},
    {65060, u"Cannot read"},
    {65061, u"Cannot write"},
    {65062, u"Cannot create a file in"},
    {65063, u"it is not a regular file"},
    {65064, u"it is larger than"},
    {65065, u"MiB"},
    {65066, u"the file was left as it is"},
    {65067, u"Cannot create the folder"},
};

// A function-local static is created on first use, safely even when several threads arrive at
// once.
std::mutex& LookupMutex() {
  static std::mutex m;
  return m;
}

// Replaced whole on a change of language; each lookup holds its own reference.
std::shared_ptr<const MessageLookup>& ActiveLookup() {
  static std::shared_ptr<const MessageLookup> lookup;
  return lookup;
}

// Returns a copy, so the caller's reference outlives any swap made after the lock is released.
std::shared_ptr<const MessageLookup> CurrentLookup() {
  std::lock_guard lock(LookupMutex());
  return ActiveLookup();
}

}  // namespace

std::u16string BuiltInMessage(uint16_t id) {
  for (const Entry& e : kBuiltIn)
    if (e.id == id) return e.text;
  return {};
}

const std::vector<uint16_t>& ProgramMessageIds() {
  // Built once, on first call, from kBuiltIn in the table's order; every later call returns the
  // same vector.
  static const std::vector<uint16_t> ids = [] {
    std::vector<uint16_t> v;
    for (const Entry& e : kBuiltIn) v.push_back(e.id);
    return v;
  }();
  return ids;
}

// Lookups may come from worker threads while the language changes: each one
// finishes on the lookup it started with.
std::u16string MessageText(uint16_t id) {
  if (const std::shared_ptr<const MessageLookup> lookup = CurrentLookup()) {
    // With a lookup installed, its answer is used as is, even when empty; the built-in table
    // serves only when no lookup is installed.
    const EncodedText text = (*lookup)(id);
    return AnsiToUtf16(text.bytes, text.codePage);
  }
  return BuiltInMessage(id);
}

std::string MessageUtf8(uint16_t id) {
  const std::u16string text = MessageText(id);
  // Each UTF-16 unit needs at most three UTF-8 bytes (a surrogate pair of two units needs four),
  // so this buffer always suffices; e.g. 5 units get 15 bytes.
  std::string out(text.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  // Unpaired surrogates become U+FFFD instead of failing; length receives the bytes actually
  // written.
  u_strToUTF8WithSub(out.data(), int32_t(out.size()), &length, text.data(), int32_t(text.size()),
                     0xFFFD, nullptr, &status);
  // Any failure gives an empty string rather than partial text.
  out.resize(U_SUCCESS(status) ? size_t(length) : 0);
  return out;
}

void SetMessageLookup(MessageLookup lookup) {
  std::shared_ptr<const MessageLookup> next;
  // An empty function leaves next null, so MessageText falls back to the built-in texts.
  if (lookup) next = std::make_shared<const MessageLookup>(std::move(lookup));
  std::shared_ptr<const MessageLookup> previous;
  {
    std::lock_guard lock(LookupMutex());
    previous = std::exchange(ActiveLookup(), std::move(next));
  }
  // The previous lookup, and the language it holds, goes here unless a lookup
  // in flight still holds it.
}

}  // namespace trelio
