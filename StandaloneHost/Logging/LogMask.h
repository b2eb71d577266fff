#pragma once

#include <QString>
#include <QStringList>
#include <shared_mutex>

namespace standalone {

/// Takes secrets out of log texts.
///
/// "***" replaces
/// - everything behind "Authorization header:", to the end of the record, whatever it holds;
/// - the value behind "Authorization:" or "Authorization=" (also as a JSON member), to the end of its line or
///   its quotation marks;
/// - the word behind "bearer ";
/// - the value behind "token=" and "token:", also in longer names such as "access_token" and as a JSON member;
/// - the user info of a URL ("https://user:password@host");
/// - every secret told to AddSecret, wherever it stands (as it is, percent-encoded or escaped for JSON), so
///   that a server that repeats a token in its answer does not bring it into the log.
///
/// An empty value stays empty: that no token was there is worth knowing.
///
/// Letter case does not matter in the words. May be used from several threads at once.
class LogMask
{
public:
    /// Secrets below this length are not looked for: they would blot out ordinary words.
    static constexpr int kShortestSecret = 6;

    /// Remembers a text that must never be seen. Known and too short ones change nothing.
    void AddSecret(const QString& secret);

    /// The text without secrets.
    QString Apply(const QString& text) const;

    /// Like Apply for a text of which only the beginning is given: what could be the beginning of a secret
    /// at its end is taken away too.
    QString ApplyToBeginning(const QString& beginning) const;

private:
    QString WithoutKnownSecrets(QString text) const;
    int LongestSecret() const;

    mutable std::shared_mutex m_mutex;
    QStringList m_secrets; ///< Longest first, because one may be the beginning of another.
};

} // namespace standalone
