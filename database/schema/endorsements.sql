-- Standard endorsements (clauses): what each product offers on its elements, the templates of
-- their wordings, the endorsements attached to the worksheet rows of a policy in work, and the
-- text documents made from the templates for a policy in work.

-- The standard endorsements a product offers. attach_level_cd 'E': on the element the codes name
-- (section '00', risk 0 and coverage 0: the policy itself); 'C': on every coverage row of a
-- policy in work that stands for that coverage element. mandatory_fg 'Y' or 'M': attached to
-- each new worksheet row of the element; blank: offered only. doc_kind_cd 'F', 'W' or 'M': the
-- wording comes from the product's template ('W' also gets its own text document).
CREATE TABLE IF NOT EXISTS tprodstend (
    ref_group_cd     varchar(10) NOT NULL,
    product_cd       varchar(10) NOT NULL,
    section_cd       varchar(2)  NOT NULL,
    risk_no          int         NOT NULL,
    coverage_no      int         NOT NULL,
    attach_level_cd  char(1)     NOT NULL,
    stend_cd         varchar(4)  NOT NULL,
    stend_desc       varchar(60),
    mandatory_fg     char(1),
    doc_kind_cd      char(1),
    effective_dt     datetime    NOT NULL,
    -- NULL: open-ended
    expiry_dt        datetime,
    PRIMARY KEY (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, attach_level_cd, stend_cd,
                 effective_dt)
);

-- Pairs of a product's standard endorsements that exclude each other (either way round) on a
-- worksheet row; excl_kind_cd 'E': exclusive.
CREATE TABLE IF NOT EXISTS tprodstendx (
    ref_group_cd     varchar(10) NOT NULL,
    product_cd       varchar(10) NOT NULL,
    stend_cd         varchar(4)  NOT NULL,
    excl_stend_cd    varchar(4)  NOT NULL,
    excl_kind_cd     char(1)     NOT NULL,
    effective_dt     datetime    NOT NULL,
    -- NULL: open-ended
    expiry_dt        datetime,
    PRIMARY KEY (ref_group_cd, product_cd, stend_cd, excl_stend_cd, excl_kind_cd, effective_dt)
);

-- The template of an endorsement's wording on a product: its text id and the text itself.
CREATE TABLE IF NOT EXISTS tstendtmpl (
    ref_group_cd     varchar(10) NOT NULL,
    product_cd       varchar(10) NOT NULL,
    stend_cd         varchar(4)  NOT NULL,
    template_txt_id  int         NOT NULL,
    template_txt     text,
    PRIMARY KEY (ref_group_cd, product_cd, stend_cd)
);

-- The endorsements attached to the worksheet rows of a policy in work: one row per worksheet
-- row (by its object numbers; all 0 for the policy) and endorsement code.
CREATE TABLE IF NOT EXISTS tpolstenw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_no            int         NOT NULL,
    risk_no            int         NOT NULL,
    cov_no             int         NOT NULL,
    stend_cd           varchar(4)  NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    -- 'R' attached once the policy had its number, 'P' before
    stend_level_cd     char(1),
    -- the wording's text document; NULL: none
    clause_txt_id      int,
    -- three values the endorsement screens send ('', 0, ''), kept as sent
    spare_txt_1        varchar(60),
    spare_no           int,
    spare_txt_2        varchar(60),
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    -- 'Y': the row was deleted from the worksheet; an undelete of the row brings it back
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd)
);

-- The endorsements as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tpolsten (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_no            int         NOT NULL,
    risk_no            int         NOT NULL,
    cov_no             int         NOT NULL,
    stend_cd           varchar(4)  NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    stend_level_cd     char(1),
    clause_txt_id      int,
    spare_txt_1        varchar(60),
    spare_no           int,
    spare_txt_2        varchar(60),
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd)
);

-- Text documents of an issuing office, made from a template (an endorsement's wording to edit).
CREATE TABLE IF NOT EXISTS ttextdoc (
    policy_iss_off_cd  varchar(10) NOT NULL,
    text_doc_id        int         NOT NULL,
    text_seq_no        int         NOT NULL,
    doc_txt            text,
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    -- A document template's word-processor file (office blank, sequence 1) and when it was stored.
    doc_text           image,
    stored_time        datetime,
    PRIMARY KEY (policy_iss_off_cd, text_doc_id, text_seq_no)
);
