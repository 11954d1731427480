-- Renewal reminder letter requests: who asked (name and extension as printed on the letters), the
-- expiry range of the policies, the login and office, and when.
CREATE TABLE IF NOT EXISTS trwlrem (
    request_id         int          NOT NULL PRIMARY KEY,
    user_nm            varchar(40),
    extension_no       varchar(5),
    from_dt            datetime     NOT NULL,
    to_dt              datetime     NOT NULL,
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10)  NOT NULL,
    requested_time     datetime     NOT NULL
);
