-- The demo office's product list: when each product is offered, its flag, default effective
-- time and name in the other list language; an engineering product (line 08, major accounts
-- only), a cargo product whose code begins with "C" (never offered as new business) and a
-- withdrawn wording.

UPDATE tproduct SET effective_dt = '2020-01-01T00:00:00.000', product_fg = 'Y', effective_tm = '12:00AM',
                    product_alt_nm = '财产一切险'
 WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01';
UPDATE tproduct SET effective_dt = '2021-07-01T00:00:00.000', product_fg = 'Y', effective_tm = '12:00AM',
                    product_alt_nm = '公众及产品责任险'
 WHERE ref_group_cd = 'CHN001' AND product_cd = 'LIA01';

INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, product_nm, product_alt_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm,
                      market_segment_cd)
VALUES ('CHN001', 'ENG01', '08', 'ENGINEERING', 'Contractors All Risks', '建筑工程一切险', 'ENGR', 1,
        '2022-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, product_nm, product_alt_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm,
                      market_segment_cd)
VALUES ('CHN001', 'CGO01', '05', 'MARINE', 'Cargo Open Cover', '货物运输预约保险', 'CARG', 0,
        '2020-01-01T00:00:00.000', NULL, 'N', '12:00PM', NULL);
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, product_nm, product_alt_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm,
                      market_segment_cd)
VALUES ('CHN001', 'PRP90', '01', 'PROPERTY', 'Property All Risks (2010 wording)', '财产一切险（2010）', 'PROP', 1,
        '2010-01-01T00:00:00.000', '2019-12-31T00:00:00.000', 'Y', '12:00AM', NULL);

-- Two products of major accounts, offered from 2024, whose locations are kept on the China
-- location screen: a property product (type PRO, major line 01, whose line asks for the industry
-- class) and a package product (type CBU).
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_alt_nm, product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg,
                      effective_tm, market_segment_cd)
VALUES ('CHN001', '0601', '01', 'PROPERTY', 'FRMLOCNGER', 'Property Comprehensive', '财产综合险', 'PRO', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_alt_nm, product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg,
                      effective_tm, market_segment_cd)
VALUES ('CHN001', 'CBP01', '09', 'PACKAGE', 'FRMLOCNGER', 'Commercial Business Package', '商业综合保险', 'CBU', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');

-- Date rules: the property product needs the inception date, the liability product the
-- endorsement effective date; the engineering product has none.
INSERT INTO tprdtrul (ref_group_cd, product_cd, rule_type_cd, effective_dt, date_rule_cd)
VALUES ('CHN001', 'PRP01', '01', '2020-01-01T00:00:00.000', '01');
INSERT INTO tprdtrul (ref_group_cd, product_cd, rule_type_cd, effective_dt, date_rule_cd)
VALUES ('CHN001', 'LIA01', '01', '2021-07-01T00:00:00.000', '02');
