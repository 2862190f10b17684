#pragma once
// Who may change, delete, audit or cancel the audit of a voucher. Users are told apart by their
// numbers: two users may share a name, and a deleted user's entries keep the old number.
#include "bookkeeping/VoucherStore.h"

// The creator may change or delete an entry until somebody audits it.
bool MayChangeVoucher(const VoucherHeader& header, int user);
// 0 when the user may audit the voucher, else the message: 536 own entry, 535 audited already.
int AuditRefusal(const VoucherHeader& header, int user);
// 0 when the user may cancel the audit, else the message: 538 not audited, 540 another auditor.
int UnauditRefusal(const VoucherHeader& header, int user);
// Marks the voucher audited by the user, or not audited; false when the book was not changed.
bool SetVoucherAudit(int number, bool audit, int user);
