-- What ties a user to one producer or one client: access kind "PRDA" (access_value a producer
-- code) or "CLIENTA" (a client number); a user without a row sees what the restrictions allow.
CREATE TABLE IF NOT EXISTS tuseraccess (
    ref_group_cd    varchar(6)  NOT NULL,
    userid_cd       varchar(30) NOT NULL,
    access_kind_cd  varchar(10) NOT NULL,
    access_value    varchar(10),
    PRIMARY KEY (ref_group_cd, userid_cd, access_kind_cd)
);
