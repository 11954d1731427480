-- The cancellation types a product allows, from the product effective date given on: the
-- cancellation reason and type screen offers them for a policy in work of that product.
CREATE TABLE IF NOT EXISTS tprodcancel (
    ref_group_cd     varchar(10) NOT NULL,
    product_cd       varchar(10) NOT NULL,
    cancel_type_cd   varchar(15) NOT NULL,
    effective_dt     datetime    NOT NULL,
    cancel_type_desc varchar(85) NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, cancel_type_cd, effective_dt)
);

-- A product's short-period scale: the part of the annual premium a cover kept in force for up to
-- so many days costs. A short-rate cancellation keeps it and returns the rest of the premium in
-- force; a short-rate endorsement charges a raise at it for the days left. A product without a
-- scale has its short-rate cancellations and endorsements worked out pro rata.
CREATE TABLE IF NOT EXISTS tprodshortrate (
    ref_group_cd     varchar(10)  NOT NULL,
    product_cd       varchar(10)  NOT NULL,
    -- days in force up to and including these; beyond the last row, the last row's percentage
    days_in_force_no int          NOT NULL,
    retained_pct     numeric(7,4) NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, days_in_force_no)
);
