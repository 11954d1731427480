#pragma once
// The link with the Vireo claims system: on F3 the main menu reads the mode Vireo left in the
// shared segment and opens the policy selection, a policy's general information or its rating
// worksheet in enquiry; the chosen keys and the answer ("O" chosen, "X" cancelled) go back into
// the segment, and Vireo is told to take over.

#include "platform/gateways/shared_segment.h"

#include <QString>

namespace koru {

struct GridRow;

namespace links {

// The elements of the segment.
namespace vireo {
inline constexpr qint16 kMode = 56;
inline constexpr qint16 kOffice = 49;
inline constexpr qint16 kPolicy = 4;
inline constexpr qint16 kCertificate = 5;
inline constexpr qint16 kRenewal = 6;
inline constexpr qint16 kEndorsement = 7;
inline constexpr qint16 kDate = 66;
inline constexpr qint16 kLocation = 55;
inline constexpr qint16 kSectionObject = 52;
inline constexpr qint16 kRiskObject = 53;
inline constexpr qint16 kCoverageObject = 54;
inline constexpr qint16 kSectionCode = 51;
inline constexpr qint16 kRiskCode = 10;
inline constexpr qint16 kCoverageCode = 11;
inline constexpr qint16 kCoverageInfo1 = 13;
inline constexpr qint16 kCoverageInfo2 = 14;
// Written by Vireo while it runs: the caption of its window. There are no window lookups here:
// a Vireo window is known when it has registered its caption.
inline constexpr qint16 kWindowCaption = 90;
// Written by the client in place of the F5 key sent to Vireo's window: "{F5}".
inline constexpr qint16 kTakeOver = 91;
}  // namespace vireo

inline QString gstrClaimsTitle;   // caption of the Vireo window, read at each F3
inline QString gstrVireoLocNo;    // location Vireo preset in mode "C"
inline QString gstrVireoSectNo;   // section Vireo preset in mode "C"
inline gateways::KVBSegmentId gKVBSegmentId;

// Loads the segment table and fills gKVBSegmentId; false at the first step that fails.
bool VireoLoadSegmentTable(qint16 first, qint16 second);
// One element, under the segment's access (asked for again, 1 ms apart, for about 2 seconds);
// the segment is given back on every path. A failed read leaves text as it was.
bool VireoGetDataKVB(gateways::KVBSegmentId& id, qint16 element, qint32 index, QString& text);
// The text is written without the blanks around it.
bool VireoSetDataKVB(gateways::KVBSegmentId& id, qint16 element, qint32 index, const QString& text);
void ShowVireoError(const QString& text);

void VireoModeStart();
bool VireoPolSearchMultStart();
bool VireoPolDetailsStart();
bool VireoCovSelStart();
bool VireoPolSearchFinish();
bool VireoCovSelFinish(const GridRow& row);
void VireoModeFinish(const QString& result);

// Tests only: the access wait in milliseconds (about 2000), and the table-loaded flag cleared.
void setVireoAccessWait(int milliseconds);
void resetVireoLink();

// Plugs the link into the shell's F3 and the screens' hand-back seams.
void installVireoLink();

}  // namespace links
}  // namespace koru
