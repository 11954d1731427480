-- Two demo motor products, offered from mid-2024 to major accounts, whose worksheet locations are vehicles: AUT01 private cars, one vehicle a
-- location ("FRMAUTONFLT"), and AUT02 fleets, one fleet a location ("FRMAUTOFLET"); each brings its
-- Own Damage section, vehicle risk and collision cover under every location. Two new-business WIPs
-- of Great Wall Logistics without a location yet: W900000093 of AUT01, W900000094 of AUT02.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg, effective_dt, product_fg, effective_tm, market_segment_cd, product_alt_nm)
VALUES ('CHN001', 'AUT01', '03', 'MOTOR', 'FRMAUTONFLT', 'Private Car', 'AUTO', 'N', 'N', 200, 'MOT01', 0,
        'A', '500', '01', 'MO', '01', 'N', '2024-06-01T00:00:00.000', 'Y', '12:00AM', 'MA', '私家车'),
       ('CHN001', 'AUT02', '03', 'MOTOR', 'FRMAUTOFLET', 'Commercial Fleet', 'AUTO', 'N', 'N', 200, 'MOT01', 0,
        'A', '500', '01', 'MO', '01', 'N', '2024-06-01T00:00:00.000', 'Y', '12:00AM', 'MA', '商业车队');

INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, mandatory_form_fg,
                       indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'AUT01', '01', '2000-01-01T00:00:00.000', 'Own Damage', 'N', 'M', 'A', '500', '01'),
       ('CHN001', 'AUT02', '01', '2000-01-01T00:00:00.000', 'Own Damage', 'N', 'M', 'A', '500', '01');

INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val,
                       deduct_kind_cd)
VALUES ('CHN001', 'AUT01', '01', 1, '2000-01-01T00:00:00.000', 'Vehicle', 'N', 1, 100000, 'M', 'A', '500', '01'),
       ('CHN001', 'AUT02', '01', 1, '2000-01-01T00:00:00.000', 'Vehicles', 'N', 1, 500000, 'M', 'A', '500', '01');

INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed, base_rate_pct, min_premium_amt,
                       base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'AUT01', '01', 1, 1, '2000-01-01T00:00:00.000', 'Collision', 'N', 1, 0, 'M', 'A', '500', '01', 'R',
        1.5, 50, 0, 'N'),
       ('CHN001', 'AUT02', '01', 1, 1, '2000-01-01T00:00:00.000', 'Collision', 'N', 1, 0, 'M', 'A', '500', '01', 'R',
        1.2, 50, 0, 'N');

INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'AUT01', 'P', 0, 'S', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'AUT01', 'S', 1, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'AUT01', 'R', 1, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'AUT02', 'P', 0, 'S', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'AUT02', 'S', 1, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'AUT02', 'R', 1, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');

INSERT INTO tprodlabel (ref_group_cd, product_cd, label_id, language_id, label_text)
VALUES ('CHN001', 'AUT01', 696, 1, 'Vehicle'),
       ('CHN001', 'AUT01', 696, 2, '车辆'),
       ('CHN001', 'AUT02', 696, 1, 'Fleet'),
       ('CHN001', 'AUT02', 696, 2, '车队');
INSERT INTO tprdtrul (ref_group_cd, product_cd, rule_type_cd, effective_dt, date_rule_cd)
VALUES ('CHN001', 'AUT01', '01', '2024-06-01T00:00:00.000', '01'),
       ('CHN001', 'AUT02', '01', '2024-06-01T00:00:00.000', '01');
INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, autho_limit)
VALUES ('CHN001', 'DEMO', 'AUT01', 'Y', 50000000),
       ('CHN001', 'DEMO', 'AUT02', 'Y', 50000000);

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000093', '1', 'CHN001', NULL, 0, '000000', 0, 'AUT01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL),
       ('001', 'W900000094', '1', 'CHN001', NULL, 0, '000000', 0, 'AUT02', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000093', '1', 0, 0, '000000', 'NS', 'AUT01'),
       ('001', 'W900000094', '1', 0, 0, '000000', 'NS', 'AUT02');
