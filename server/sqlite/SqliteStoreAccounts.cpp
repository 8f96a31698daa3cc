// The gift-code, account, session and cloud-document half of SqliteStore.
#include "server/sqlite/SqliteStore.h"

namespace swserver {

namespace {

// Expects the column order of the SELECT in RedeemGiftCode, where 11 is the use count and is read
// by the caller. The gift is filled by position, so columns 1 to 7 must keep their order.
GiftCode ReadGiftCode(const SqliteStatement& row) {
    GiftCode code;
    code.code = row.Text(0);
    code.gift = {row.Int(1), row.Int(2), row.Int(3), row.Int(4),
                 row.Int(5), row.Int(6), row.Real(7)};
    code.giftType = row.Int(8);
    code.message = row.Text(9);
    code.maxUses = row.Int(10);
    // NULL stands for a code without an end; expiresAt then stays empty and RedeemGiftCode skips
    // its time test.
    if (!row.IsNull(12)) code.expiresAt = row.Int(12);
    return code;
}

}  // namespace

bool SqliteStore::AddGiftCode(const GiftCode& code) {
    return Write([&] {
        auto insert = writer_->Prepare(
            "INSERT INTO gift_codes (code, gem, angry, fast_gen, auto_merge, double_rich, "
            "slow_down, gold, gift_type, message, max_uses, expires_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (code) DO NOTHING");
        insert.Bind(1, code.code)
            .Bind(2, code.gift.gem)
            .Bind(3, code.gift.angry)
            .Bind(4, code.gift.fastGen)
            .Bind(5, code.gift.autoMerge)
            .Bind(6, code.gift.doubleRich)
            .Bind(7, code.gift.slowDown)
            .Bind(8, code.gift.gold)
            .Bind(9, code.giftType)
            .Bind(10, code.message)
            .Bind(11, code.maxUses);
        if (code.expiresAt) {
            insert.Bind(12, *code.expiresAt);
        } else {
            insert.BindNull(12);
        }
        insert.Run();
        // DO NOTHING changes no row when the code exists, so a duplicate gives false and the
        // stored code keeps its contents and its use count.
        return writer_->ChangedRows() == 1;
    });
}

// Checks and writes share one Write body, so the limit is tested against the same count the update
// raises. A code that is not found returns the result as constructed; the other refusals still
// carry the code's details.
RedeemResult SqliteStore::RedeemGiftCode(const std::string& text, const std::string& deviceId,
                                         int64_t now) {
    return Write([&] {
        RedeemResult result;
        auto select = writer_->Prepare(
            "SELECT code, gem, angry, fast_gen, auto_merge, double_rich, slow_down, gold, "
            "gift_type, message, max_uses, uses, expires_at FROM gift_codes WHERE code = ?");
        if (!select.Bind(1, text).Step()) return result;
        result.code = ReadGiftCode(select);
        const int64_t uses = select.Int(11);
        auto used =
            writer_->Prepare("SELECT 1 FROM gift_redemptions WHERE code = ? AND device_id = ?");
        // The order decides which reason is given. With max_uses 1 and one use by device d1, d1 is
        // told AlreadyUsedOnDevice and d2 UsedUp, while after expiry both get Expired. The end
        // time itself is too late: a code that expires at 100 works at 99 and not at 100.
        if (result.code.expiresAt && now >= *result.code.expiresAt) {
            result.outcome = RedeemOutcome::Expired;
        } else if (used.Bind(1, text).Bind(2, deviceId).Step()) {
            result.outcome = RedeemOutcome::AlreadyUsedOnDevice;
        } else if (uses >= result.code.maxUses) {
            result.outcome = RedeemOutcome::UsedUp;
        } else {
            // The redemption row and the count change together, which keeps uses equal to the
            // number of devices served.
            writer_
                ->Prepare(
                    "INSERT INTO gift_redemptions (code, device_id, redeemed_at) VALUES (?, ?, ?)")
                .Bind(1, text)
                .Bind(2, deviceId)
                .Bind(3, now)
                .Run();
            writer_->Prepare("UPDATE gift_codes SET uses = uses + 1 WHERE code = ?")
                .Bind(1, text)
                .Run();
            result.outcome = RedeemOutcome::Granted;
        }
        return result;
    });
}

// A taken name gives false and leaves the existing account alone. The conflict clause covers just
// the name; a repeated user_id still breaks its UNIQUE constraint and is an error.
bool SqliteStore::CreateAccount(const std::string& name, const std::string& userId,
                                const std::string& passwordHash) {
    return Write([&] {
        writer_
            ->Prepare(
                "INSERT INTO accounts (name, user_id, password_hash) VALUES (?, ?, ?) "
                "ON CONFLICT (name) DO NOTHING")
            .Bind(1, name)
            .Bind(2, userId)
            .Bind(3, passwordHash)
            .Run();
        return writer_->ChangedRows() == 1;
    });
}

std::optional<AccountRecord> SqliteStore::FindAccount(const std::string& name) {
    return Read([&](SqliteConnection& db) -> std::optional<AccountRecord> {
        // Text compares byte for byte here, so names that differ in case are different accounts.
        auto select = db.Prepare("SELECT user_id, password_hash FROM accounts WHERE name = ?");
        if (!select.Bind(1, name).Step()) return std::nullopt;
        return AccountRecord{select.Text(0), select.Text(1)};
    });
}

void SqliteStore::AddSession(const std::string& tokenHash, const std::string& userId,
                             int64_t expiresAt) {
    Write([&] {
        writer_->Prepare("INSERT INTO sessions (token_hash, user_id, expires_at) VALUES (?, ?, ?)")
            .Bind(1, tokenHash)
            .Bind(2, userId)
            .Bind(3, expiresAt)
            .Run();
    });
}

std::optional<std::string> SqliteStore::SessionUser(const std::string& tokenHash, int64_t now) {
    auto session =
        Read([&](SqliteConnection& db) -> std::optional<std::pair<std::string, int64_t>> {
            auto select =
                db.Prepare("SELECT user_id, expires_at FROM sessions WHERE token_hash = ?");
            if (!select.Bind(1, tokenHash).Step()) return std::nullopt;
            return std::pair{select.Text(0), select.Int(1)};
        });
    if (!session) return std::nullopt;
    // A session ending at 500 is valid at 499 and gone at 500. The expired row is deleted after
    // Read has given its connection back, since the delete has to go through the writer.
    if (now >= session->second) {
        RemoveSession(tokenHash);
        return std::nullopt;
    }
    return session->first;
}

// An unknown token deletes nothing and is no error, so two requests that find the same expired
// session can both call this.
void SqliteStore::RemoveSession(const std::string& tokenHash) {
    Write([&] {
        writer_->Prepare("DELETE FROM sessions WHERE token_hash = ?").Bind(1, tokenHash).Run();
    });
}

std::optional<std::string> SqliteStore::CloudDocument(const std::string& root,
                                                      const std::string& userId) {
    return Read([&](SqliteConnection& db) -> std::optional<std::string> {
        auto select =
            db.Prepare("SELECT document FROM cloud_documents WHERE root = ? AND user_id = ?");
        if (!select.Bind(1, root).Bind(2, userId).Step()) return std::nullopt;
        return select.Text(0);
    });
}

void SqliteStore::UpdateCloudDocument(const std::string& root, const std::string& userId,
                                      const CloudChange& change) {
    // Reading, changing and writing happen in one body on the writer, so an update is not based on
    // a copy that another one has since replaced. The change receives no value when the user has
    // no document, and returning no value deletes the row. It runs as part of the write, so a slow
    // one delays the commit.
    Write([&] {
        std::optional<std::string> current;
        auto select =
            writer_->Prepare("SELECT document FROM cloud_documents WHERE root = ? AND user_id = ?");
        if (select.Bind(1, root).Bind(2, userId).Step()) current = select.Text(0);
        const std::optional<std::string> next = change(current);
        if (next) {
            writer_
                ->Prepare(
                    "INSERT INTO cloud_documents (root, user_id, document) VALUES (?, ?, ?) "
                    "ON CONFLICT (root, user_id) DO UPDATE SET document = excluded.document")
                .Bind(1, root)
                .Bind(2, userId)
                .Bind(3, *next)
                .Run();
        } else {
            writer_->Prepare("DELETE FROM cloud_documents WHERE root = ? AND user_id = ?")
                .Bind(1, root)
                .Bind(2, userId)
                .Run();
        }
    });
}

}  // namespace swserver
